import { describe, expect, it } from "vitest";
import type { EditorDoc } from "../../core/thesisTypes";
import { docToHtml, sanitizeStoredDoc } from "./index";
import { makeEditor } from "./testEditor";

const para = (text: string, attrs: Record<string, unknown> = {}) => ({ type: "paragraph", attrs, content: [{ type: "text", text }] });

describe("sanitizeStoredDoc", () => {
  it("drops unknown node types, keeping their content where it fits", () => {
    const doc = sanitizeStoredDoc({
      type: "doc",
      content: [
        { type: "callout", content: [para("dentro")] },
        { type: "mathBlock", attrs: { tex: "x^2" } },
        { type: "paragraph", content: [{ type: "text", text: "a" }, { type: "emoji", attrs: { name: "x" } }, { type: "text", text: "b" }] },
      ],
    });
    expect(doc.content.map((n) => n.content?.map((c) => c.text).join(""))).toEqual(["dentro", "ab"]);
  });

  it("drops unknown marks and code marks but keeps the text", () => {
    const doc = sanitizeStoredDoc({
      type: "doc",
      content: [{ type: "paragraph", content: [{ type: "text", text: "x", marks: [{ type: "code" }, { type: "bold" }, { type: "highlight" }] }] }],
    });
    expect(doc.content[0]!.content).toEqual([{ type: "text", text: "x", marks: [{ type: "bold" }] }]);
  });

  it.each<[string, unknown, Record<string, unknown>]>([
    ["figure width that is not a number", { type: "figure", attrs: { width: "abc" } }, { width: 80 }],
    ["figure width as a number string", { type: "figure", attrs: { width: "45" } }, { width: 45 }],
    ["figure image with a script address", { type: "figure", attrs: { src: "javascript:alert(1)" } }, { src: null }],
    ["PDF page zero", { type: "pdfPage", attrs: { attachmentId: "a", page: 0 } }, { page: 1, attachmentId: "a" }],
    ["id with a quote", { type: "paragraph", attrs: { id: 'a"b' } }, { id: null }],
    ["alignment not in the list", { type: "paragraph", attrs: { textAlign: "start" } }, { textAlign: null }],
    ["pending that is not a boolean", { type: "paragraph", attrs: { pending: "yes" } }, { pending: false }],
    ["video from another site", { type: "youtube", attrs: { src: "https://evil.example/v" } }, { src: null }],
    ["survey report with an object for an id", { type: "surveyReport", attrs: { surveyId: { $gt: "" } } }, { surveyId: null }],
  ])("%s falls back to the default", (_name, node, attrs) => {
    expect(sanitizeStoredDoc({ type: "doc", content: [node] }).content[0]!.attrs).toMatchObject(attrs);
  });

  it("keeps a link mark but takes away a refused address", () => {
    const doc = sanitizeStoredDoc({
      type: "doc",
      content: [{ type: "paragraph", content: [{ type: "text", text: "x", marks: [{ type: "link", attrs: { href: "JavaScript:alert(1)" } }] }] }],
    });
    expect(doc.content[0]!.content![0]!.marks![0]!.attrs).toMatchObject({ href: null, rel: "noopener noreferrer" });
  });

  it("repairs structure: loose text, empty lists, an empty or missing document", () => {
    expect(sanitizeStoredDoc(null)).toEqual({ type: "doc", content: [{ type: "paragraph", attrs: expect.any(Object) }] });
    expect(sanitizeStoredDoc({ type: "doc", content: [] }).content).toHaveLength(1);
    const doc = sanitizeStoredDoc({
      type: "doc",
      content: [{ type: "text", text: "sciolto" }, { type: "bulletList", content: [] }, { type: "heading", attrs: { level: 2 }, content: [para("nel titolo")] }],
    });
    expect(doc.content.map((n) => n.type)).toEqual(["paragraph", "bulletList", "heading"]);
    expect(doc.content[0]!.content![0]!.text).toBe("sciolto");
    expect(doc.content[2]!.content![0]!.text).toBe("nel titolo");
  });

  it("loads into an editor, even when handed over uncleaned, and writes HTML without throwing", () => {
    const hostile = { type: "doc", content: [{ type: "widget", content: [{ type: "gadget" }] }, para("ok")] } as unknown as EditorDoc;
    expect(makeEditor(sanitizeStoredDoc(hostile)).getText()).toBe("ok");
    const editor = makeEditor(hostile);
    expect(editor.getText()).toBe("ok");
    editor.destroy();
    expect(docToHtml(hostile)).toContain("<p>ok</p>");
  });
});
