import { describe, expect, it } from "vitest";
import { fitHeights } from "./dom";

/** A field whose scroll height is its text's while its height is "auto", else the height it was given, as in a browser. */
function field(textHeight: number, height: string): HTMLElement {
  const node = document.createElement("textarea");
  node.style.height = height;
  Object.defineProperty(node, "scrollHeight", {
    get: () => (node.style.height === "auto" ? textHeight : Math.max(textHeight, parseFloat(node.style.height) || 0)),
  });
  return node;
}

describe("fitting text fields to their text", () => {
  it("shrinks and grows every field to its text, whatever height each had", () => {
    const fields = [field(20, "80px"), field(60, "20px"), field(20, "")];
    fitHeights(fields);
    expect(fields.map((f) => f.style.height)).toEqual(["20px", "60px", "20px"]);
  });
});
