import { describe, expect, it } from "vitest";
import { DOCUMENT_LANGUAGES, DocumentLabels, documentLabel, type DocumentLabelKey } from "./labels";

describe("documentLabel", () => {
  it.each<[string | undefined, DocumentLabelKey, string]>([
    ["pt-BR", "bibliography", "Referências"],
    ["nl", "chapter", "Chapter"],
    [undefined, "introduction", "Introduzione"],
    ["", "conclusions", "Conclusioni"],
    ["zh-Hans-CN", "firstChapter", "第一章"],
    // Only the part before "-" is kept, in its own letter case: "PT" is no column.
    ["PT-BR", "bibliography", "Bibliography"],
    ["de", "pageOf", "Seite {i} von {n}"],
    ["ja", "and", "・"],
  ])("(%s, %s) gives %s", (lang, key, text) => {
    expect(documentLabel(lang, key)).toBe(text);
  });

  it("has a text in every language for every key", () => {
    for (const [key, row] of Object.entries(DocumentLabels)) {
      for (const lang of DOCUMENT_LANGUAGES) expect(row[lang], `${key} ${lang}`).not.toBe("");
    }
  });
});
