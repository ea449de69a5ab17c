import { describe, expect, it } from "vitest";
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import type { Chapter, EditorNode, Thesis } from "../../core/thesisTypes";
import { blockHash, textHash } from "./blockHash";
import { thesisInLanguage } from "./thesisInLanguage";
import { blockState, chapterProgress, translationIncomplete, translationPercent } from "./translationProgress";

const para = (id: string, text: string): EditorNode => ({ type: "paragraph", attrs: { id }, content: [{ type: "text", text }] });

function thesisWith(chapters: Chapter[]): Thesis {
  const thesis = newThesis({ title: "Tesi" }, testEnv());
  thesis.meta.languages = { primary: "it", secondary: ["en"] };
  return { ...thesis, chapters };
}

describe("fingerprints", () => {
  it("is 32-bit FNV-1a in base 36", () => {
    expect(textHash("")).toBe((2166136261).toString(36));
    expect(textHash("a")).toBe((0xe40c292c).toString(36));
    expect(textHash("foobar")).toBe((0xbf9cf968).toString(36));
  });

  it("ignores identity, view-only and null attributes and the order of keys, but not the words", () => {
    const base = { type: "paragraph", attrs: { align: "left" }, content: [{ type: "text", text: "Ciao" }] };
    expect(blockHash({ content: base.content, attrs: { id: "x", src: "s", pending: true, outdated: null, align: "left" }, type: "paragraph" })).toBe(blockHash(base));
    expect(blockHash({ type: "paragraph", attrs: { id: "x", note: null } })).toBe(blockHash({ type: "paragraph" }));
    expect(blockHash({ ...base, content: [{ type: "text", text: "Ciao!" }] })).not.toBe(blockHash(base));
  });
});

describe("translation progress", () => {
  const block = para("b1", "Uno");
  const entry = (hash: string, manual: boolean) => ({ nodes: [para("b1", "One")], hash, manual, engine: "x", at: 0 });
  it.each([
    ["missing", undefined],
    ["ok", entry(blockHash(block), false)],
    ["outdated-auto", entry("old", false)],
    ["manual", entry(blockHash(block), true)],
    ["manual-outdated", entry("old", true)],
  ] as const)("a block is %s", (state, e) => {
    expect(blockState(block, e)).toBe(state);
  });

  it("counts blocks and an untranslated title, and gives the thesis's percentage", () => {
    const chapter: Chapter = {
      id: "c",
      title: "Capitolo",
      numbered: true,
      content: { type: "doc", content: [para("b1", "Uno"), para("b2", "Due"), para("b3", "Tre")] },
      translations: { en: { title: "", titleHash: "", titleManual: false, blocks: { b1: entry(blockHash(para("b1", "Uno")), true), b2: entry("old", false) } } },
    };
    expect(chapterProgress(chapter, "en")).toEqual({ total: 3, done: 1, manual: 1, outdated: 0, pending: 3 });
    const thesis = thesisWith([chapter]);
    expect(translationPercent(thesis, "en")).toBe(33);
    expect(translationIncomplete(thesis, "en")).toBe(true);
    expect(translationPercent(thesisWith([]), "en")).toBe(100);
  });
});

describe("thesisInLanguage", () => {
  it("replaces translated blocks, titles and fields, and keeps the primary text where none exists", () => {
    const thesis = thesisWith([
      {
        id: "c",
        title: "Introduzione",
        numbered: true,
        content: { type: "doc", content: [para("b1", "Uno"), para("b2", "Due")] },
        translations: { en: { title: "Introduction", titleHash: "", titleManual: false, blocks: { b1: { nodes: [para("b1", "One"), para("b1x", "More")], hash: "", manual: false, engine: "x", at: 0 } } } },
      },
      { id: "d", title: "Conclusioni", numbered: true, content: { type: "doc", content: [para("d1", "Fine")] } },
    ]);
    thesis.metaTranslations = { en: { title: { text: "Thesis", hash: "", manual: false }, subtitle: { text: "", hash: "", manual: false } } };
    thesis.meta.subtitle = "Sottotitolo";
    const en = thesisInLanguage(thesis, "en");
    expect(en.meta).toMatchObject({ docLang: "en", title: "Thesis", subtitle: "Sottotitolo" });
    expect(en.chapters.map((c) => c.title)).toEqual(["Introduction", "Conclusioni"]);
    expect(en.chapters[0]!.content.content.map((b) => b.content?.[0]?.text)).toEqual(["One", "More", "Due"]);
    expect(en.chapters[1]).toBe(thesis.chapters[1]);
    // An unchanged chapter keeps its reading, so work derived from it can be kept too.
    expect(thesisInLanguage(thesis, "en").chapters[0]).toBe(en.chapters[0]);
    expect(thesis.meta.docLang).toBeUndefined();

    const it_ = thesisInLanguage(thesis, "it");
    expect(it_.meta).toMatchObject({ docLang: "it", title: "Tesi" });
    expect(it_.chapters).toBe(thesis.chapters);
  });
});
