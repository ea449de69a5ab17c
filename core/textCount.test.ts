import { describe, expect, it } from "vitest";
import { contentWords, countWords, plainText } from "./textCount";
import type { EditorNode } from "./thesisTypes";

const text = (s: string): EditorNode => ({ type: "text", text: s });
const para = (...content: EditorNode[]): EditorNode => ({ type: "paragraph", content });

describe("plainText", () => {
  it.each<[string, EditorNode, string]>([
    ["a text node", text("ciao"), "ciao"],
    ["a marked text node", { type: "text", text: "forte", marks: [{ type: "bold" }] }, "forte"],
    ["a hard break", para(text("a"), { type: "hardBreak" }, text("b")), "a\nb"],
    ["a cross-reference", para(text("vedi"), { type: "xref", attrs: { target: "x" } }, text("oltre")), "vedi oltre"],
    ["a citation", para(text("come"), { type: "cite", attrs: { sourceId: "s" } }, text("dice")), "come dice"],
    ["a footnote", para(text("fine"), { type: "footnote", attrs: { text: "nota lunga" } }), "fine "],
    ["a figure", { type: "figure", attrs: { caption: "Mappa di Roma" } }, "Mappa di Roma"],
    ["a figure without caption", { type: "figure", attrs: {} }, ""],
    ["a bookmark", para(text("qui"), { type: "anchor", attrs: { label: "Segno" } }), "qui"],
    ["inline runs of a paragraph", para(text("uno "), text("due")), "uno due"],
    ["a heading", { type: "heading", attrs: { level: 2 }, content: [text("Titolo")] }, "Titolo"],
    ["an empty paragraph", { type: "paragraph" }, ""],
    ["the blocks of a doc", { type: "doc", content: [para(text("uno")), para(text("due"))] }, "uno\ndue"],
    ["the blocks of a quote", { type: "blockquote", content: [para(text("a")), para(text("b"))] }, "a\nb"],
    [
      "list items",
      {
        type: "bulletList",
        content: [
          { type: "listItem", content: [para(text("a")), para(text("a2"))] },
          { type: "listItem", content: [para(text("b"))] },
        ],
      },
      "a\na2\nb",
    ],
    ["an ordered list", { type: "orderedList", content: [{ type: "listItem", content: [para(text("x"))] }, { type: "listItem", content: [para(text("y"))] }] }, "x\ny"],
    ["an attached page", { type: "pdfPage", attrs: { attachmentId: "a", page: 1 } }, ""],
  ])("of %s", (_, node, expected) => {
    expect(plainText(node)).toBe(expected);
  });

  it("skips children that are not nodes instead of failing", () => {
    const broken = { type: "doc", content: [para(text("a")), null, 7, para(text("b"))] } as unknown as EditorNode;
    expect(plainText(broken)).toBe("a\nb");
  });
});

describe("countWords", () => {
  it.each<[string, number]>([
    ["", 0],
    ["   \n\t ", 0],
    ["Ciao mondo", 2],
    ["l'uomo e l’altra", 3],
    ["e-mail ben-fatto", 2],
    ["- -- ' ’ …", 0],
    ["'tis", 1],
    ["3 gatti, 12,5 kg", 5],
    ["città perché", 2],
    // Decomposed accents and Devanagari vowel signs belong to their word.
    ["cafe\u0301 hindi: हिन्दी भाषा", 4],
    ["Привет, мир", 2],
    ["中文字", 3],
    ["日本語のテキスト", 8],
    ["Folium是一个应用", 6],
    ["我们在 Roma 2026 年", 6],
  ])("%j has %i", (input, n) => {
    expect(countWords(input)).toBe(n);
  });

  // The definition, as plainly as it can be written; the counter is a faster scan.
  function byDefinition(text: string): number {
    const cjk = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]/gu;
    const words = /[\p{L}\p{N}][\p{L}\p{M}\p{N}'’-]*/gu;
    const ideographs = text.match(cjk)?.length ?? 0;
    return ideographs + (text.replace(cjk, " ").match(words)?.length ?? 0);
  }

  it("agrees with the definition on mixed scripts, marks, surrogates and punctuation", () => {
    const pool = ["a", "Z", "é", "e\u0301", "'", "’", "-", " ", "\n", ",", "中", "の", "カ", "ー", "々", "〇", "ｶ", "3", "٣", "ह", "ि", "Ж", "😀", "𝒜", "\uD800", "\uDC00", "\u00A0", "_"];
    let seed = 7;
    const next = () => (seed = (seed * 1103515245 + 12345) >>> 0) / 4294967296;
    for (let n = 0; n < 3000; n++) {
      let text = "";
      for (let k = Math.floor(next() * 24); k > 0; k--) text += pool[Math.floor(next() * pool.length)];
      expect(countWords(text), JSON.stringify(text)).toBe(byDefinition(text));
    }
  });
});

describe("counts and texts of documents that share blocks", () => {
  // Blocks whose edges would join words if the count ran across them.
  const blocks: EditorNode[] = [
    para(text("fine-")),
    para(text("’inizio l’uomo")),
    para(text("東京")),
    para(text("\ud835\udc00")),
    { type: "bulletList", content: [{ type: "listItem", content: [para(text("a")), para(text("b"))] }] },
    { type: "figure", attrs: { caption: "Mappa" } },
    para(text("parola"), { type: "footnote", attrs: { text: "x" } }, text("seguente")),
    { type: "paragraph" },
  ];
  const doc = (content: EditorNode[]): EditorNode => ({ type: "doc", content });

  it("counts a document as its whole text counts, and again after one block is replaced", () => {
    const first = doc(blocks);
    expect(contentWords(first)).toBe(countWords(plainText(first)));
    // A later version of the document shares every block but one.
    const edited = doc(blocks.map((block, i) => (i === 1 ? para(text("e poi l’altra metà")) : block)));
    expect(contentWords(edited)).toBe(countWords(plainText(edited)));
    expect(contentWords(edited) - contentWords(first)).toBe(2);
    expect(plainText(edited).split("\n").slice(0, 3)).toEqual(["fine-", "e poi l’altra metà", "東京"]);
  });
});
