// @vitest-environment node
// Damaged thesis files, opened as the app opens them (read, completed, outline
// and notes built, the chapter list measured), must either open or fail with a
// short message a person can read; whatever opens must save, open and save
// again to the same text, keep every word of its chapters and leave the shared
// prototypes alone. It sits in the shell, the one floor that assembles the
// store with the editor's and the citations' builders, as opening does.
// A long hunt: FOLIUM_FUZZ_ITERATIONS=20000 npx vitest run shell/openThesis.fuzz.test.ts
// (FOLIUM_FUZZ_SEED picks another stream of cases).
import { describe, expect, it } from "vitest";
import { chapterNumbers, type Outline } from "../core/derived";
import { assertNoPollution, assertPlainTree, forEachCase, fuzzIterations, fuzzTimeout, mutateJson, mutateText, seededRand, type Rand } from "../core/fuzzKit";
import type { RandomBytes } from "../core/ids";
import { testEnv } from "../core/modelTestEnv";
import { plainText } from "../core/textCount";
import { newThesis } from "../core/thesisDefaults";
import { parseThesis, referencedAttachmentIds, serializeThesis } from "../core/thesisFile";
import { createThesisStore } from "../core/thesisStore";
import type { Thesis } from "../core/thesisTypes";
import { wordsPerPage } from "../editor/chapterSize";
import { chapterSize, progress } from "../editor/structure/chapterSizes";
import { generateBigThesis, type ThesisSize } from "../testdata/generate-thesis";
import { appDerived } from "./appStore";

const NOW = Date.UTC(2026, 4, 3, 10);

// JSON has no negative zero: a file's "-0" is written back as 0, the same number.
expect.addEqualityTesters([(a, b) => (typeof a === "number" && typeof b === "number" && a === 0 && b === 0 ? true : undefined)]);

/**
 * Identifiers as random as the app's, but repeatable. Counting ones would give
 * the second opening of a file the very ids the first one gave to other parts.
 */
function idBytes(stream: number): RandomBytes {
  const r = seededRand(stream);
  return (count) => Uint8Array.from({ length: count }, () => r.int(0, 255));
}

/**
 * Opening as `openThesis` does it: the file read, then loaded into a store with
 * the app's own outline and notes; then the figures the chapter list shows at once.
 */
function open(text: string, idStream = 1): { thesis: Thesis; outline: Outline } {
  const store = createThesisStore({
    now: () => NOW,
    randomBytes: idBytes(idStream),
    academicYear: "2025/26",
    derived: appDerived,
  });
  store.getState().load(parseThesis(text), "/home/studente/tesi.folium");
  const { project, outline } = store.getState();
  const thesis = project!;
  const perPage = wordsPerPage(thesis.meta.fontSize, thesis.meta.lineHeight);
  progress(thesis.chapters.map((chapter) => chapterSize(chapter, perPage, undefined)), thesis.meta.wordGoal);
  return { thesis, outline };
}

/** The chapter page and the chapter list look each chapter's number up by its id, which comes from the file. */
function expectOwnNumbers(thesis: Thesis, outline: Outline): void {
  const numbers = chapterNumbers(thesis.chapters);
  for (const { id } of thesis.chapters) {
    expect(typeof (outline.chapterNumber[id] ?? ""), `the page's number of chapter "${id}"`).toBe("string");
    expect(typeof numbers[id], `the list's number of chapter "${id}"`).toBe("number");
  }
}

const SMALL: ThesisSize = {
  chapters: 4,
  words: 1_500,
  longChapterWords: 600,
  shortChapterWords: 150,
  footnotes: 12,
  citations: 10,
  sources: 8,
  images: 3,
  imageKiB: [1, 2],
  bookmarks: 4,
  crossReferences: 6,
};

const words = (text: string, marks?: object[]) => ({ type: "text", text, ...(marks ? { marks } : {}) });

/** Every kind of part a thesis file holds, once or twice. */
function everyPart(): object {
  const thesis = newThesis({ title: "Città lente" }, testEnv(NOW));
  const [first, second, third] = thesis.chapters;
  const body = [
    { type: "heading", attrs: { textAlign: null, level: 2, id: "h1" }, content: [words("Il quadro")] },
    {
      type: "paragraph",
      attrs: { textAlign: "justify", id: "p1" },
      content: [
        words("La "),
        words("mobilità", [{ type: "italic" }]),
        words(" dolce", [{ type: "bold" }, { type: "link", attrs: { href: "https://example.org/a", target: "_blank" } }]),
        { type: "footnote", attrs: { id: "f1", text: "Vedi sotto." } },
        words(" cambia "),
        { type: "cite", attrs: { id: "c1", sourceId: "s1", locator: "12-14" } },
        { type: "hardBreak" },
        words("la città"),
        { type: "xref", attrs: { target: "h1" } },
        { type: "anchor", attrs: { id: "b1", label: "Qui" } },
      ],
    },
    { type: "bulletList", content: [{ type: "listItem", content: [{ type: "paragraph", attrs: { id: "p2" }, content: [words("uno")] }] }] },
    { type: "orderedList", attrs: { start: 3 }, content: [{ type: "listItem", content: [{ type: "paragraph", attrs: { id: "p3" }, content: [words("tre")] }] }] },
    { type: "blockquote", content: [{ type: "paragraph", attrs: { id: "p4" }, content: [words("«Citazione»")] }] },
    { type: "figure", attrs: { id: "g1", imageId: "i1", src: null, caption: "Mappa del centro", width: 80 } },
    { type: "pdfPage", attrs: { id: "g2", attachmentId: "a1", page: 1 } },
    { type: "youtube", attrs: { src: "https://www.youtube-nocookie.com/embed/abc", id: "v1" } },
  ];
  return {
    ...thesis,
    meta: { ...thesis.meta, languages: { primary: "it", secondary: ["en", "de"] }, citationStyle: "apa", reviewRequired: true, supervisorEmail: "relatore@example.org" },
    chapters: [
      {
        ...first!,
        content: { type: "doc", content: body },
        translations: { en: { title: "Intro", titleHash: "ab", titleManual: false, blocks: { p1: { nodes: [{ type: "paragraph", content: [words("Soft")] }], hash: "cd", manual: true, engine: "auto", at: NOW } } } },
        approval: { status: "approved", hash: "ef", code: "123456", sentAt: NOW - 1000, approvedBy: "Prof. Neri", approvedAt: NOW },
      },
      second!,
      { ...third!, numbered: false, title: "Appendice" },
    ],
    notes: [{ id: "n1", text: "Rileggere il capitolo 2", createdAt: NOW, used: false }],
    resources: [{ id: "r1", url: "https://example.org", title: "Esempio", note: "" }],
    images: [{ id: "i1", addedAt: NOW, name: "Mappa", src: "data:image/png;base64,iVBORw0KGgo=", width: 10, height: 8, license: "cc-by", author: "Io", sourceUrl: "", licenseUrl: "", licenseVerified: true }],
    attachments: [{ id: "a1", addedAt: NOW, name: "allegato.pdf", pages: 2, sha256: "00ff", pageImages: [{ src: "data:image/jpeg;base64,/9j/", w: 10, h: 14 }, null], pdf: "JVBERi0=" }],
    sources: [
      { id: "s1", createdAt: NOW, type: "book", authors: [{ family: "Rossi", given: "Anna" }, { family: "World Health Organization", given: "" }], editors: [], title: "La città", container: "", publisher: "Einaudi", place: "Torino", year: "2001", volume: "", issue: "", pages: "", edition: "2", doi: "", isbn: "978-88-06-00000-0", url: "", accessed: "", institution: "", note: "" },
    ],
    surveys: [{ id: "q1", title: "Questionario", questions: [{ id: "d1", kind: "scale", text: "Quanto?" }], updatedAt: NOW }],
    transcripts: [{ id: "t1", appendix: true, segments: [{ at: 0, text: "Buongiorno" }] }],
    stats: {
      buckets: { "2026-05-03T10": { s: 900, a: 120, r: 4 } },
      daily: { "2026-05-03": 1200 },
      exports: [{ at: NOW, format: "pdf", final: false }],
      finalAt: null,
      freezeLog: [{ action: "freeze", at: NOW }, { action: "unfreeze", at: NOW + 1 }],
      byLang: { en: { buckets: { "2026-05-03T11": { s: 60, a: 10, r: 0 } }, daily: { "2026-05-03": 10 } } },
    },
    metaTranslations: { en: { title: { text: "Slow cities", hash: "12", manual: true } } },
    reviewLog: [{ at: NOW, kind: "sent", detail: "capitolo 1" }],
    future: { kept: [1, 2, 3] },
  };
}

// The smallest file the app opens, as the desktop tests write it, with the blocks given.
const minimalFile = (blocks = '{"type":"paragraph","attrs":{"id":"p1"},"content":[{"type":"text","text":"Testo"}]}') =>
  '{"format":"folium","version":1,"id":"id-Prova","meta":{"title":"Prova"},"chapters":[{"id":"ch1","title":"Introduzione","numbered":false,' +
  `"content":{"type":"doc","content":[${blocks}]}}]}`;

const SEEDS: readonly string[] = [
  minimalFile(),
  serializeThesis(newThesis({ title: "Nuova" }, testEnv(NOW))),
  JSON.stringify({ format: "folium", ...everyPart() }),
  serializeThesis(generateBigThesis(5, SMALL)),
];

// Pieces worth repeating thousands of times in a thesis file.
const FRAGMENTS = ['{"type":"text","text":"a"},', '{"type":"paragraph"},', "[", "{", '"', "\\", '\\ud800', "0", '{"a":', ",", "]}"];

function chapterTexts(thesis: Thesis): string[] {
  return thesis.chapters.map((c) => `${c.id}\u0000${c.title}\u0000${plainText(c.content)}`);
}

function expectOrdinaryFailure(error: unknown): void {
  // SyntaxError is the JSON reader's own word on text that is not JSON; a RangeError or TypeError is a fault here.
  if (!(error instanceof Error) || (error.constructor !== Error && error.constructor !== SyntaxError)) {
    throw new Error(`opening failed with ${String(error)}`, { cause: error });
  }
  expect(error.message.length).toBeLessThan(200);
}

/** The promises of opening, for one damaged file; the thesis as it opened, or null. */
function checkOpening(text: string): Thesis | null {
  let opened: Thesis;
  let outline: Outline;
  try {
    ({ thesis: opened, outline } = open(text));
  } catch (error) {
    expectOrdinaryFailure(error);
    assertNoPollution();
    return null;
  }
  assertNoPollution();
  assertPlainTree(opened, "the opened thesis");
  expectOwnNumbers(opened, outline);
  const saved = serializeThesis(opened);
  const reopened = open(saved, 2).thesis;
  expect(serializeThesis(reopened)).toBe(saved);
  // Saving leaves out the attachments no page of the text uses; nothing else may change.
  const used = referencedAttachmentIds(opened.chapters);
  expect(reopened).toEqual({ ...opened, attachments: opened.attachments.filter((a) => used.has(a.id)) });
  expect(chapterTexts(reopened)).toEqual(chapterTexts(opened));
  assertNoPollution();
  return opened;
}

function damaged(r: Rand): string {
  const seed = r.pick(SEEDS);
  let text = mutateJson(seed, r, r.int(1, 3));
  if (r.chance(0.25)) text = mutateText(text, r, FRAGMENTS);
  return text;
}

describe("opening damaged thesis files", () => {
  it("the undamaged files open and round-trip", () => {
    for (const seed of SEEDS) checkOpening(seed);
  });

  const iterations = fuzzIterations(150);
  it("every damaged file opens whole or fails plainly", { timeout: fuzzTimeout(iterations) }, () => {
    forEachCase(iterations, (r) => checkOpening(damaged(r)));
  });
});

// Each row is the smallest file that showed a fault the fuzz tests found, kept so the fault stays fixed.
describe("files that once failed to open", () => {
  it.each<[string, string, (thesis: Thesis) => void]>([
    [
      "a chapter of 150,000 blocks overflowed the stack while the chapter list measured it, and again at every save",
      minimalFile(Array<string>(150_000).fill('{"type":"paragraph"}').join()),
      (thesis) => expect(thesis.chapters[0]!.content.content).toHaveLength(150_000),
    ],
    [
      "a number past a double's range was shown as Infinity, though every save writes it as null",
      minimalFile('{"type":"orderedList","attrs":{"start":1e400},"content":[{"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"uno"}]}]}]}'),
      (thesis) => expect(thesis.chapters[0]!.content.content[0]!.attrs).toEqual({ start: null }),
    ],
    [
      'chapters with the ids "__proto__" and "constructor" were numbered through Object\'s prototype',
      JSON.stringify({
        format: "folium",
        chapters: ["__proto__", "constructor"].map((id) => ({ id, title: id, numbered: true, content: { type: "doc", content: [{ type: "paragraph" }] } })),
      }),
      (thesis) => expect(thesis.chapters.map((c) => c.id)).toEqual(["__proto__", "constructor"]),
    ],
  ])("%s", (_, text, check) => {
    const opened = checkOpening(text);
    expect(opened).not.toBeNull();
    check(opened!);
  });
});
