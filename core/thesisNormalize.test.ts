import { describe, expect, it } from "vitest";
import { testEnv } from "./modelTestEnv";
import { newThesis } from "./thesisDefaults";
import { parseThesis } from "./thesisFile";
import { normalizeThesis } from "./thesisNormalize";
import type { Thesis } from "./thesisTypes";

const EMPTY_DOC = { type: "doc", content: [{ type: "paragraph" }] };
const chapter = (fields: object = {}) => ({ id: "c1", title: "Uno", numbered: true, content: EMPTY_DOC, ...fields });
const norm = (raw: unknown): Thesis => normalizeThesis(raw, testEnv());

describe("normalizeThesis completes older files", () => {
  it("fills languages and translation settings field by field, keeping what is stored", () => {
    const thesis = norm({ chapters: [chapter()], meta: { languages: { primary: "en" }, translation: { auto: false } } });
    expect(thesis.meta.languages).toEqual({ primary: "en", secondary: [] });
    expect(thesis.meta.translation).toEqual({ auto: false, engine: "auto", reviser: "off", combine: false });
  });

  it("gives missing lists, review log and statistics their empty values", () => {
    const thesis = norm({ id: "t1", version: 1, createdAt: 5, updatedAt: 6, chapters: [chapter()] });
    for (const key of ["notes", "resources", "images", "attachments", "sources", "surveys", "transcripts", "reviewLog"] as const) {
      expect(thesis[key], key).toEqual([]);
    }
    expect(thesis.stats).toEqual({ buckets: {}, daily: {}, exports: [], finalAt: null, freezeLog: [], byLang: {} });
    expect(thesis.metaTranslations).toEqual({});
    expect(thesis.frozen).toBeNull();
    expect([thesis.id, thesis.version, thesis.createdAt, thesis.updatedAt]).toEqual(["t1", 1, 5, 6]);
  });

  it("numbers a chapter without the flag and gives a chapter without text the empty document", () => {
    const thesis = norm({ chapters: [{ id: "a", title: "A" }] });
    expect(thesis.chapters[0]).toEqual({ id: "a", title: "A", numbered: true, content: EMPTY_DOC });
  });

  it("takes the meta defaults, including the academic year of the app's start", () => {
    const thesis = normalizeThesis({ chapters: [chapter()] }, testEnv(0, "2026/27"));
    expect(thesis.meta).toMatchObject({ academicYear: "2026/27", thesisType: "Tesi di laurea magistrale", wordGoal: 30000, includeToc: true });
    expect(thesis.layout).toMatchObject({ headerLeft: "{titolo}", paper: "A4", marginInner: 3, paperColor: "#FBF7EC" });
  });

  it("carries fields it does not know, in the file's order", () => {
    const thesis = norm({ future: { x: 1 }, chapters: [chapter({ mood: "ok" })], meta: { colour: "blu" } }) as unknown as Record<string, unknown>;
    expect(Object.keys(thesis).slice(0, 2)).toEqual(["future", "chapters"]);
    expect(thesis.future).toEqual({ x: 1 });
    expect((thesis.chapters as Record<string, unknown>[])[0]!.mood).toBe("ok");
    expect((thesis.meta as Record<string, unknown>).colour).toBe("blu");
  });

  it("leaves a sound thesis's texts as the same objects", () => {
    const thesis = newThesis({}, testEnv());
    const once = norm(thesis);
    expect(once.chapters[1]!.content).toBe(thesis.chapters[1]!.content);
    expect(norm(once)).toEqual(once);
  });
});

describe("normalizeThesis repairs bad input", () => {
  const cases: [string, unknown, (t: Thesis) => void][] = [
    ["no chapter list", {}, (t) => expect(t.chapters).toMatchObject([{ title: "", numbered: true, content: EMPTY_DOC }])],
    ["not an object at all", "tesi", (t) => expect(t.chapters).toHaveLength(1)],
    [
      "chapter entries that are not objects",
      { chapters: [null, 4, "x", [], chapter()] },
      (t) => expect(t.chapters.map((c) => c.id)).toEqual(["c1"]),
    ],
    [
      "wrongly typed chapter fields",
      { chapters: [{ id: 7, title: 12, numbered: "sì", content: "testo", translations: "x", approval: 1 }] },
      (t) => {
        const c = t.chapters[0]!;
        expect(c).toEqual({ id: expect.stringMatching(/^.{10}$/), title: "", numbered: true, content: EMPTY_DOC });
      },
    ],
    [
      "content that is no doc",
      { chapters: [chapter({ content: { type: "paragraph", content: [] } }), chapter({ id: "c2", content: { type: "doc", content: "x" } }), chapter({ id: "c3", content: { type: "doc", content: [] } })] },
      (t) => expect(t.chapters.map((c) => c.content)).toEqual([EMPTY_DOC, EMPTY_DOC, EMPTY_DOC]),
    ],
    [
      "unusable nodes inside the text",
      {
        chapters: [
          chapter({
            content: {
              type: "doc",
              content: [
                { type: "paragraph", attrs: "x", content: [{ type: "text", text: "" }, { type: "text", text: "ok", marks: [{ type: "bold" }, 3] }, { text: "senza tipo" }] },
                "stray",
                { type: "heading", content: "no" },
              ],
            },
          }),
        ],
      },
      (t) =>
        expect(t.chapters[0]!.content).toEqual({
          type: "doc",
          content: [{ type: "paragraph", content: [{ type: "text", text: "ok", marks: [{ type: "bold" }] }] }, { type: "heading" }],
        }),
    ],
    [
      "two chapters with one id",
      { chapters: [chapter(), chapter({ title: "Due" })] },
      (t) => {
        expect(t.chapters[0]!.id).toBe("c1");
        expect(t.chapters[1]!.id).not.toBe("c1");
      },
    ],
    [
      "wrongly typed meta fields",
      {
        chapters: [chapter()],
        meta: { title: 5, fontSize: "12", lineHeight: null, bibliographyMode: "qualcuna", includeToc: "sì", languages: "it", translation: [], reviewRequired: "yes", supervisorEmail: "r@uni.it" },
      },
      (t) => {
        expect(t.meta).toMatchObject({ title: "", fontSize: 12, lineHeight: 1.5, bibliographyMode: "cited", includeToc: true, supervisorEmail: "r@uni.it" });
        expect(t.meta.languages).toEqual({ primary: "it", secondary: [] });
        expect(t.meta.translation).toEqual({ auto: true, engine: "auto", reviser: "off", combine: false });
        expect("reviewRequired" in t.meta).toBe(false);
      },
    ],
    [
      "a language list that breaks its rules",
      { chapters: [chapter()], meta: { languages: { primary: "", secondary: ["en", 3, "it", "en", "", "de"] } } },
      (t) => expect(t.meta.languages).toEqual({ primary: "it", secondary: ["en", "de"] }),
    ],
    [
      "wrongly typed layout fields",
      { chapters: [chapter()], layout: { paper: "A3", marginTop: "2", mirrored: 1, headerLeft: "{autore}" } },
      (t) => expect(t.layout).toMatchObject({ paper: "A4", marginTop: 2.5, mirrored: false, headerLeft: "{autore}" }),
    ],
    [
      "lists that are not lists, or hold junk",
      {
        chapters: [chapter()],
        notes: "x",
        images: [null, { name: 3, src: "data:image/png;base64,AA", width: "9" }],
        sources: [{ id: "s1", title: "T", authors: [{ family: "Rossi" }, "Bianchi", { given: "Anna" }], type: "libro" }],
        attachments: [{ id: "a1", pageImages: [null, { src: "data:" }, 5] }],
        surveys: [{ title: "Indagine" }, 1],
      },
      (t) => {
        expect(t.notes).toEqual([]);
        expect(t.images).toHaveLength(1);
        expect(t.images[0]).toMatchObject({ name: "", src: "data:image/png;base64,AA", width: 0, licenseVerified: false });
        expect(t.images[0]!.id).toHaveLength(10);
        expect(t.sources[0]).toMatchObject({ id: "s1", type: "book", doi: "", authors: [{ family: "Rossi", given: "" }], editors: [] });
        expect(t.attachments[0]!.pageImages).toEqual([null, { src: "data:" }, null]);
        expect(t.surveys).toEqual([{ id: expect.any(String), title: "Indagine" }]);
      },
    ],
    [
      "DOIs stored behind a resolver address, beside ones that are no DOI at all",
      {
        chapters: [chapter()],
        sources: [
          { id: "s1", title: "A", doi: "https://doi.org/10.1000/AbC", custom: 1 },
          { id: "s2", title: "B", doi: "doi:10.1000/x" },
          { id: "s3", title: "C", doi: "in stampa" },
          { id: "s4", title: "D", doi: "http://example.org/doi" },
        ],
      },
      (t) => {
        expect(t.sources.map((s) => s.doi)).toEqual(["10.1000/AbC", "10.1000/x", "in stampa", "http://example.org/doi"]);
        // Fields this version does not know are carried over as they were.
        expect((t.sources[0] as unknown as Record<string, unknown>).custom).toBe(1);
      },
    ],
    [
      "statistics of the wrong shape",
      {
        chapters: [chapter()],
        stats: { buckets: { "2026-05-03T10": { s: 15, a: "x" }, bad: 3 }, daily: { "2026-05-03": 10, x: "y" }, exports: {}, finalAt: "ieri", freezeLog: [{ action: "boh", at: 1 }], byLang: { en: 4, de: { buckets: [] } } },
      },
      (t) =>
        expect(t.stats).toEqual({
          buckets: { "2026-05-03T10": { s: 15, a: 0, r: 0 } },
          daily: { "2026-05-03": 10 },
          exports: [],
          finalAt: null,
          freezeLog: [],
          byLang: { de: { buckets: {}, daily: {} } },
        }),
    ],
    ["a frozen state without its code", { chapters: [chapter()], frozen: { at: 5 } }, (t) => expect(t.frozen).toBeNull()],
    [
      "times and identity of the wrong type",
      { chapters: [chapter()], id: "", version: "1", createdAt: "oggi", updatedAt: null },
      (t) => {
        expect(t.id).toHaveLength(10);
        expect(t.version).toBe(1);
        expect(t.createdAt).toBe(Date.UTC(2026, 4, 3, 10));
        expect(t.updatedAt).toBe(Date.UTC(2026, 4, 3, 10));
      },
    ],
    [
      "times no date can hold, which would make every date shown of them throw",
      {
        chapters: [chapter()],
        createdAt: -1e20,
        updatedAt: 1e300,
        images: [{ id: "i", addedAt: 8.7e15 }],
        stats: { exports: [{ at: 1e300, format: "pdf" }, { at: 5, format: "docx" }], finalAt: 9e15 },
        reviewLog: [{ at: -9e15, kind: "sent" }],
      },
      (t) => {
        const now = Date.UTC(2026, 4, 3, 10);
        expect([t.createdAt, t.updatedAt, t.images[0]!.addedAt, t.stats.finalAt, t.reviewLog![0]!.at]).toEqual([now, now, 0, null, 0]);
        expect(t.stats.exports.map((e) => e.at)).toEqual([5]);
        for (const time of [t.createdAt, t.updatedAt]) expect(() => new Intl.DateTimeFormat("it-IT").format(time)).not.toThrow();
      },
    ],
  ];

  it.each(cases)("%s", (_, raw, check) => {
    check(norm(raw));
  });

  it("survives a text nested far deeper than any editor makes", () => {
    let node: Record<string, unknown> = { type: "text", text: "fondo" };
    for (let i = 0; i < 20_000; i++) node = { type: "blockquote", content: [node] };
    const thesis = norm({ chapters: [chapter({ content: { type: "doc", content: [node] } })] });
    let depth = 0;
    for (let n: unknown = thesis.chapters[0]!.content; n && (n as { content?: unknown[] }).content; n = (n as { content: unknown[] }).content[0]) depth++;
    expect(depth).toBeLessThan(200);
    expect(() => JSON.stringify(thesis)).not.toThrow();
  });

  it("never lets a __proto__ key of the file reach a prototype", () => {
    const text =
      '{"format":"folium","__proto__":{"polluted":1},"meta":{"__proto__":{"polluted":2},"title":"T"},' +
      '"layout":{"__proto__":{"paper":"B5"}},"stats":{"__proto__":{"x":1},"byLang":{"__proto__":{"buckets":{}}}},' +
      '"chapters":[{"__proto__":{"polluted":3},"id":"c1","title":"A"}]}';
    const thesis = norm(parseThesis(text));
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    for (const obj of [thesis, thesis.meta, thesis.layout, thesis.stats, thesis.stats.byLang, thesis.chapters[0]!]) {
      expect(Object.getPrototypeOf(obj)).toBe(Object.prototype);
      expect((obj as unknown as Record<string, unknown>).polluted).toBeUndefined();
    }
    expect(thesis.layout.paper).toBe("A4");
    expect(thesis.meta.title).toBe("T");
  });
});
