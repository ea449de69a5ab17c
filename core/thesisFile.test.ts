import { describe, expect, it } from "vitest";
import { testEnv } from "./modelTestEnv";
import { newThesis } from "./thesisDefaults";
import { MAX_JSON_DEPTH } from "./jsonDepth";
import { NOT_A_THESIS, parseThesis, serializeThesis } from "./thesisFile";
import { normalizeThesis } from "./thesisNormalize";
import type { Attachment, EditorNode, Thesis } from "./thesisTypes";

const attachment = (id: string): Attachment => ({ id, addedAt: 1, name: `${id}.pdf`, pages: 2, sha256: "ab", pageImages: [null, null], pdf: "JVBE" });
const pdfPage = (attachmentId: string, page = 1): EditorNode => ({ type: "pdfPage", attrs: { id: `p${page}`, attachmentId, page } });

function thesisWith(attachments: Attachment[], ...blocks: EditorNode[][]): Thesis {
  const thesis = newThesis({}, testEnv());
  const chapters = thesis.chapters.map((c, i) => (blocks[i] ? { ...c, content: { type: "doc" as const, content: blocks[i]! } } : c));
  return { ...thesis, chapters, attachments };
}

describe("serializeThesis", () => {
  it("writes the format tag first, then the thesis's own key order, without indentation", () => {
    const thesis = { ...newThesis({ title: "Città" }, testEnv()), reviewLog: [] };
    const text = serializeThesis(thesis);
    expect(text).not.toMatch(/\n/);
    const data = JSON.parse(text) as Record<string, unknown>;
    expect(Object.keys(data)).toEqual(["format", ...Object.keys(thesis)]);
    expect(data.format).toBe("folium");
  });

  it("keeps each referenced attachment once, in stored order, and drops the others", () => {
    const nested: EditorNode = { type: "blockquote", content: [{ type: "bulletList", content: [{ type: "listItem", content: [pdfPage("b", 2)] }] }] };
    const thesis = thesisWith([attachment("a"), attachment("b"), attachment("c")], [pdfPage("b", 1), pdfPage("c")], [], [nested]);
    const saved = JSON.parse(serializeThesis(thesis)) as Thesis;
    expect(saved.attachments.map((a) => a.id)).toEqual(["b", "c"]);
    expect(thesis.attachments).toHaveLength(3);
  });

  it("writes an empty attachment list for a thesis that has none, or whose pages were all deleted", () => {
    const { attachments: _, ...without } = newThesis({}, testEnv());
    expect(JSON.parse(serializeThesis(without as Thesis)).attachments).toEqual([]);
    expect(JSON.parse(serializeThesis(thesisWith([attachment("a")], [{ type: "paragraph" }]))).attachments).toEqual([]);
  });

  it("writes exactly JSON.stringify's text, and follows a replaced chapter, image or attachment page between saves", () => {
    const image = { id: "i1", addedAt: 0, name: "Mappa", src: "data:image/png;base64,AA==", width: 1, height: 1, license: "", author: "", sourceUrl: "", licenseUrl: "", licenseVerified: false };
    const first = { ...thesisWith([attachment("a"), attachment("b")], [pdfPage("a")], [{ type: "paragraph" }]), images: [image], crypto: undefined };
    const expected = (t: Thesis) =>
      JSON.stringify({ format: "folium", ...t, attachments: t.attachments.filter((a) => JSON.stringify(t.chapters).includes(`"${a.id}"`)) });
    expect(serializeThesis(first)).toBe(expected(first));
    const second: Thesis = {
      ...first,
      chapters: [first.chapters[0]!, { ...first.chapters[1]!, content: { type: "doc", content: [pdfPage("b")] } }, ...first.chapters.slice(2)],
      images: [{ ...image, name: "Pianta" }],
    };
    expect(serializeThesis(second)).toBe(expected(second));
    expect(JSON.parse(serializeThesis(second)).attachments.map((a: Attachment) => a.id)).toEqual(["a", "b"]);
  });

  it("reads back as the same thesis", () => {
    const thesis = normalizeThesis(thesisWith([attachment("a")], [pdfPage("a")]), testEnv());
    expect(normalizeThesis(parseThesis(serializeThesis(thesis)), testEnv())).toEqual(thesis);
  });
});

describe("parseThesis", () => {
  it("returns the thesis without its format tag", () => {
    const parsed = parseThesis('\uFEFF{"format":"folium","id":"x","chapters":[]}');
    expect(parsed).toEqual({ id: "x", chapters: [] });
  });

  it.each([
    ["another format", '{"format":"folio","chapters":[]}'],
    ["no format tag", '{"chapters":[]}'],
    ["no chapter list", '{"format":"folium"}'],
    ["chapters that are not a list", '{"format":"folium","chapters":{}}'],
    ["an array", '[{"format":"folium","chapters":[]}]'],
    ["null", "null"],
    ["a string", '"folium"'],
  ])("refuses %s with the Italian key, to be translated where shown", (_, text) => {
    expect(() => parseThesis(text)).toThrow(new Error(NOT_A_THESIS));
    expect(NOT_A_THESIS).toBe("Il file non è una tesi Folium valida.");
  });

  it.each([
    ["text that is no JSON", "Caro relatore, ecco la tesi"],
    ["cut-off JSON", '{"format":"folium","chapters":[{"id":'],
    ["50 MB of garbage", `{"format":"folium","chapters":[${"x".repeat(50 * 1024 * 1024)}`],
  ])("fails on %s with the JSON reader's own message", (_, text) => {
    let expected = "";
    try {
      JSON.parse(text);
    } catch (error) {
      expected = (error as Error).message;
    }
    expect(expected).not.toBe("");
    expect(() => parseThesis(text)).toThrow(new SyntaxError(expected));
  });
});

describe("a file with values nested too deeply to be written back", () => {
  const deep = (levels: number) => `${"[".repeat(levels)}${"]".repeat(levels)}`;
  const base = () => JSON.parse(serializeThesis(normalizeThesis(thesisWith([], [{ type: "paragraph", attrs: { id: "p" }, content: [{ type: "text", text: "Resta." }] }]), testEnv()))) as Record<string, any>;
  const plant = (place: (file: Record<string, any>) => void) => {
    const file = base();
    place(file);
    // Built as text: the nesting is too deep for JSON.stringify to write it.
    return JSON.stringify(file).replace('"@@deep@@"', deep(200_000));
  };

  it.each<[string, (file: Record<string, any>) => void]>([
    ["at the top level", (f) => (f.extra = "@@deep@@")],
    ["in the title-page data", (f) => (f.meta.extra = "@@deep@@")],
    ["in a chapter's translations", (f) => (f.chapters[0].translations = { p: "@@deep@@" })],
    ["in a node's attributes", (f) => (f.chapters[0].content.content[0].attrs.extra = "@@deep@@")],
  ])("opens %s without that branch, and saves and opens again", (_case, place) => {
    const opened = normalizeThesis(parseThesis(plant(place)), testEnv());
    const text = serializeThesis(opened);
    expect(text).toContain("Resta.");
    expect(text).not.toContain("[".repeat(MAX_JSON_DEPTH + 1));
    expect(serializeThesis(normalizeThesis(parseThesis(text), testEnv()))).toBe(text);
  });
});
