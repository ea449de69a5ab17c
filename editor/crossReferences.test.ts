import { describe, expect, it } from "vitest";
import { listCrossReferences, resolveCrossReference } from "./crossReferences";
import { buildOutline } from "./outline";
import { chapter, h, p, text, xref } from "./testNodes";

describe("listCrossReferences", () => {
  it("lists the references of paragraphs and headings at any depth, in order, with their context", () => {
    const long = "x".repeat(100);
    const chapters = [
      chapter(
        "a",
        "A",
        true,
        p(text("Si veda "), xref("s1"), text(" e "), xref("f1")),
        { type: "blockquote", content: [{ type: "bulletList", content: [{ type: "listItem", content: [p(text(long), xref("m1"))] }] }] },
      ),
      chapter("b", "B", true, { type: "heading", attrs: { level: 2, id: "s1" }, content: [xref("a"), text(" ripreso")] }),
    ];
    expect(listCrossReferences(chapters)).toEqual([
      { fromChapterId: "a", targetId: "s1", context: "Si veda   e  " },
      { fromChapterId: "a", targetId: "f1", context: "Si veda   e  " },
      { fromChapterId: "a", targetId: "m1", context: "x".repeat(90) },
      { fromChapterId: "b", targetId: "a", context: "  ripreso" },
    ]);
  });

  it("skips references without a target and cuts the context at whole characters", () => {
    const emoji = "😀".repeat(95);
    const chapters = [chapter("a", "A", true, p(xref(null), xref("")), p(text(emoji), xref("t")))];
    const refs = listCrossReferences(chapters);
    expect(refs).toHaveLength(1);
    expect(refs[0]!.context).toBe("😀".repeat(90));
  });
});

describe("resolveCrossReference", () => {
  it("finds live targets and reports deleted ones as broken, never inherited object keys", () => {
    const outline = buildOutline([chapter("a", "A", true, h(2, "s", "Sezione"))], "it");
    expect(resolveCrossReference(outline, "s")?.label).toBe("§ 1.1");
    expect(resolveCrossReference(outline, "gone")).toBeNull();
    expect(resolveCrossReference(outline, "toString")).toBeNull();
  });
});
