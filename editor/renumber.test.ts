import { describe, expect, it } from "vitest";
import { chapterNumbers } from "../core/derived";
import type { Chapter } from "../core/thesisTypes";
import { renumberTitle, renumberTitles } from "./renumber";
import { chapter } from "./testNodes";

type Case = [title: string, o: number, n: number, expected: string | null];

const byLanguage: Record<string, Case[]> = {
  it: [
    ["Primo capitolo: metodo", 1, 2, "Secondo capitolo: metodo"],
    ["PRIMO CAPITOLO", 1, 2, "SECONDO CAPITOLO"],
    ["primo capitolo", 1, 3, "terzo capitolo"],
    ["Capitolo primo – Teoria", 1, 2, "Capitolo secondo – Teoria"],
    ["Capitolo 2 – Risultati", 2, 3, "Capitolo 3 – Risultati"],
    ["capitolo 02", 2, 3, "capitolo 03"],
    ["CAPITOLO II", 2, 3, "CAPITOLO III"],
    ["Capitolo ix: dati", 9, 10, "Capitolo x: dati"],
    ["Capitolo 3", 2, 4, null],
    ["Capitolo secondo", 1, 3, null],
    ["Ventesimo capitolo", 20, 21, null],
    ["Capitolo 20", 20, 21, "Capitolo 21"],
    ["Capitolazione 2", 2, 3, null],
    ["Primo capitolato", 1, 2, null],
    ["Il primo capitolo", 1, 2, null],
  ],
  en: [
    ["First chapter", 1, 3, "Third chapter"],
    ["Chapter 1: Introduction", 1, 2, "Chapter 2: Introduction"],
    ["Chapter IV", 4, 5, "Chapter V"],
    ["Chapter One", 1, 2, null],
  ],
  de: [
    ["Erstes Kapitel", 1, 2, "Zweites Kapitel"],
    ["KAPITEL 3", 3, 1, "KAPITEL 1"],
  ],
  es: [
    ["Primer capítulo", 1, 3, "Tercer capítulo"],
    ["Capítulo primero", 1, 3, "Capítulo tercero"],
    ["Capítulo tercero", 3, 2, "Capítulo segundo"],
    ["Capítulo segundo", 2, 1, "Capítulo primero"],
    ["CAPÍTULO 2", 2, 1, "CAPÍTULO 1"],
  ],
  fr: [
    ["Dix-septième chapitre", 17, 18, "Dix-huitième chapitre"],
    ["Chapitre premier", 1, 2, "Chapitre deuxième"],
  ],
  pt: [
    ["Décimo primeiro capítulo", 11, 12, "Décimo segundo capítulo"],
    ["Capítulo décimo primeiro", 11, 10, "Capítulo décimo"],
    ["Capítulo décimo primeiro", 10, 12, null],
    ["Capítulo décimo", 10, 11, "Capítulo décimo primeiro"],
  ],
  "pt-BR": [["Primeiro capítulo", 1, 2, "Segundo capítulo"]],
  ru: [
    ["Первая глава", 1, 2, "Вторая глава"],
    ["Глава четвертая", 4, 5, "Глава пятая"],
    ["Глава четвёртая", 4, 3, "Глава третья"],
  ],
  ar: [
    ["الفصل 2", 2, 3, "الفصل 3"],
    ["الفصل الأول", 1, 2, null],
  ],
  zh: [
    ["第一章 背景", 1, 2, "第二章 背景"],
    ["第2章 方法", 2, 3, "第3章 方法"],
    ["第二十章", 20, 21, "第21章"],
    ["第三章", 2, 4, null],
  ],
  ja: [["第三章 結果", 3, 4, "第四章 結果"]],
};

describe("renumberTitle", () => {
  for (const [lang, cases] of Object.entries(byLanguage)) {
    it.each(cases)(`${lang}: «%s» %i → %i gives %s`, (title, o, n, expected) => {
      expect(renumberTitle(title, o, n, lang)).toBe(expected);
    });
  }

  it.each<Case>([
    ["2. Risultati", 2, 3, "3. Risultati"],
    ["1.1 Premessa", 1, 2, "2.1 Premessa"],
    ["IV. Risultati", 4, 5, "V. Risultati"],
    ["3) Dati", 3, 4, "4) Dati"],
    ["  3 – Dati", 3, 4, "  4 – Dati"],
    ["2: Dati", 2, 1, "1: Dati"],
    ["2 Dati", 2, 3, null],
    ["iv. Risultati", 4, 5, null],
    ["Quadro teorico", 1, 2, null],
  ])("a leading number in any language: «%s» %i → %i gives %s", (title, o, n, expected) => {
    expect(renumberTitle(title, o, n, "sw")).toBe(expected);
    expect(renumberTitle(title, o, n, "it")).toBe(expected);
  });

  it("changes nothing when either number is 0 or both are equal", () => {
    expect(renumberTitle("Capitolo 2", 2, 0, "it")).toBeNull();
    expect(renumberTitle("Capitolo 2", 0, 2, "it")).toBeNull();
    expect(renumberTitle("Capitolo 2", 2, 2, "it")).toBeNull();
  });

  it("reads the language's base code before an underscore too", () => {
    expect(renumberTitle("Primo capitolo", 1, 2, "it_CH")).toBe("Secondo capitolo");
  });
});

describe("renumberTitles", () => {
  const intro = chapter("i", "Introduzione", false);
  const first = chapter("a", "Capitolo primo – Teoria", true);
  const second = chapter("b", "Capitolo secondo – Metodo", true);
  const end = chapter("z", "Conclusioni", false);

  it("rewrites the titles of chapters that changed places and keeps the others as they were", () => {
    const before = [intro, first, second, end];
    const after = renumberTitles([intro, second, first, end], chapterNumbers(before), "it");
    expect(after.map((c) => c.title)).toEqual(["Introduzione", "Capitolo primo – Metodo", "Capitolo secondo – Teoria", "Conclusioni"]);
    expect(after[0]).toBe(intro);
    expect(after[3]).toBe(end);
  });

  it("leaves an unnumbered chapter's own title but renumbers the following ones", () => {
    const c1 = chapter("c1", "1. Quadro", true);
    const c2 = chapter("c2", "2. Dati", true);
    const c3 = chapter("c3", "Capitolo 3", true);
    const after = renumberTitles([{ ...c1, numbered: false }, c2, c3], chapterNumbers([c1, c2, c3]), "it");
    expect(after.map((c) => c.title)).toEqual(["1. Quadro", "1. Dati", "Capitolo 2"]);
  });

  it("renumbers each translation by its own language and leaves new chapters alone", () => {
    const translated: Chapter = {
      ...chapter("t", "Primo capitolo", true),
      translations: {
        zh: { title: "第一章 背景", titleHash: "h", titleManual: false, blocks: {} },
        en: { title: "Background", titleHash: "h", titleManual: false, blocks: {} },
      },
    };
    const added = chapter("n", "Capitolo 1", true);
    const after = renumberTitles([added, translated], chapterNumbers([translated]), "it");
    expect(after[0]).toBe(added);
    expect(after[1]!.title).toBe("Secondo capitolo");
    expect(after[1]!.translations!["zh"]!.title).toBe("第二章 背景");
    expect(after[1]!.translations!["en"]).toBe(translated.translations!["en"]);
  });

  it("returns the same list when no title changes", () => {
    const list = [chapter("x", "Teoria", true), chapter("y", "Metodo", true)];
    const swapped = [list[1]!, list[0]!];
    expect(renumberTitles(swapped, chapterNumbers(list), "it")).toBe(swapped);
  });
});
