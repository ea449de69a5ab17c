import { describe, expect, it } from "vitest";
import { countingBytes } from "../core/modelTestEnv";
import { plainText } from "../core/textCount";
import { newThesis } from "../core/thesisDefaults";
import { testEnv } from "../core/modelTestEnv";
import type { Chapter, Thesis } from "../core/thesisTypes";
import { chapter, p, text } from "../editor/testNodes";
import { APPROVAL_CHAPTER_ID, buildReviewDocument } from "./reviewDocument";

function sample(author: string): { thesis: Thesis; sent: Chapter } {
  const base = newThesis({ title: "Città lente", author }, testEnv());
  const sent: Chapter = { ...chapter("c3", "Metodo", true, p(text("Il metodo."))), approval: { status: "sent", hash: "h", code: "OLD-OLD-OLD", sentAt: 1 } };
  const thesis: Thesis = {
    ...base,
    meta: { ...base.meta, reviewRequired: true, includeToc: true, languages: { primary: "it", secondary: ["en"] } },
    chapters: [chapter("c1", "Introduzione", true), sent],
    frozen: { at: 1, salt: "s", pinHash: "p" },
    transcripts: [{ id: "t1", appendix: true }],
  };
  return { thesis, sent };
}

describe("buildReviewDocument", () => {
  it("keeps only the chapter, without its review state, and makes the approval page", () => {
    const { thesis, sent } = sample("Anna Rossi");
    const { thesis: reduced, approvalPage } = buildReviewDocument(thesis, sent, "3", "ABC-DEF-GHJ", countingBytes());
    expect([...reduced.chapters, approvalPage].map((c) => [c.id, c.title, c.numbered, "approval" in c])).toEqual([
      ["c3", "Metodo", true, false],
      [APPROVAL_CHAPTER_ID, "Approvazione del relatore", false, false],
    ]);
    expect(reduced.chapters[0]!.content).toBe(sent.content);
    expect([reduced.meta.reviewRequired, reduced.meta.includeToc, reduced.meta.docLang, reduced.frozen, reduced.transcripts]).toEqual([false, false, "it", null, []]);
    // The thesis itself is untouched.
    expect(thesis.chapters[1]!.approval?.code).toBe("OLD-OLD-OLD");
  });

  it("writes the approval page's paragraphs in order, the code in bold, each with its own identifier", () => {
    const { thesis, sent } = sample("Anna Rossi");
    const page = buildReviewDocument(thesis, sent, "3", "ABC-DEF-GHJ", (n) => crypto.getRandomValues(new Uint8Array(n))).approvalPage;
    const blocks = page.content.content;
    expect(blocks.map((b) => plainText(b))).toEqual([
      "Questo file è una bozza per la revisione del capitolo «Capitolo 3 — Metodo» della tesi di Anna Rossi.",
      "Codice di approvazione: ABC-DEF-GHJ",
      "",
      "Per approvare il capitolo: scrivi qui sotto il tuo nome e cognome e la data, salva e rispondi allo studente comunicando il codice di approvazione qui sopra. Lo studente inserirà il codice in Folium per bloccare il capitolo.",
      "Per chiedere modifiche: annota le correzioni in questo file (o nella risposta) e rimandalo allo studente senza comunicare il codice.",
      "",
      `Relatore (nome e cognome): ${"_".repeat(32)}`,
      `Data: ${"_".repeat(18)}    Firma: ${"_".repeat(24)}`,
    ]);
    expect(blocks[1]!.content![0]!.marks).toEqual([{ type: "bold" }]);
    expect(blocks[0]!.content![0]!.marks).toBeUndefined();
    const ids = blocks.map((b) => b.attrs?.id as string);
    for (const id of ids) expect(id).toMatch(/^r[0-9a-z]{6}$/);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it("names an unnumbered chapter by its title and a missing author with a dash", () => {
    const { thesis, sent } = sample("");
    const page = buildReviewDocument(thesis, sent, "", "ABC-DEF-GHJ", countingBytes()).approvalPage;
    expect(plainText(page.content.content[0]!)).toBe("Questo file è una bozza per la revisione del capitolo «Metodo» della tesi di —.");
  });
});
