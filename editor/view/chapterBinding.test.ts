import { describe, expect, it } from "vitest";
import { sameJson } from "./chapterBinding";

describe("sameJson", () => {
  const deep = (depth: number) => {
    let node: Record<string, unknown> = { type: "text", text: "x" };
    for (let i = 0; i < depth; i++) node = { type: "list", content: [node] };
    return node;
  };
  it.each([
    ["equal members in another order", { a: 1, b: [1, { c: null }] }, { b: [1, { c: null }], a: 1 }, true],
    ["a member more", { a: 1 }, { a: 1, b: 2 }, false],
    ["the same number of members, named differently", { a: 1 }, { b: 1 }, false],
    ["an array against an object", { a: [] }, { a: {} }, false],
    ["null against an object", { a: null }, { a: {} }, false],
    ["arrays of different lengths", [1, 2], [1, 2, 3], false],
    ["a number against its text", [1], ["1"], false],
    ["documents far deeper than the stack", deep(100_000), deep(100_000), true],
    ["deep documents one level apart", deep(100_000), deep(99_999), false],
  ])("%s", (_name, a, b, same) => {
    expect(sameJson(a, b)).toBe(same);
  });
});
