import { describe, expect, it } from "vitest";
import { isObject, isRecord } from "./guards";

describe("value guards", () => {
  it.each([
    [{}, true, true],
    [{ type: "doc" }, true, true],
    [Object.create(null), true, true],
    [[], false, true],
    [[{ type: "doc" }], false, true],
    [null, false, false],
    [undefined, false, false],
    ["{}", false, false],
    [3, false, false],
  ])("%j: record %s, object %s", (value, record, object) => {
    expect(isRecord(value)).toBe(record);
    expect(isObject(value)).toBe(object);
  });
});
