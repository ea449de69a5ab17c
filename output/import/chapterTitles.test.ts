import { describe, expect, it } from "vitest";
import { chapterTitle, isChapterLine, withoutSectionNumber } from "./chapterTitles";
import { isUnnumberedTitle } from "./unnumberedTitles";

describe("chapter titles", () => {
  it.each([
    ["1. Lo stato dell'arte", "Lo stato dell'arte"],
    ["2) Metodo", "Metodo"],
    ["Capitolo 3 – Risultati", "Risultati"],
    ["CAPITOLO IV: Discussione", "Discussione"],
    ["Cap. 2 - Le fonti", "Le fonti"],
    ["Chapter 1. Background", "Background"],
    ["Capitolo 5", "Capitolo"],
    ["Capitolo di prova", "Capitolo di prova"],
    ["  Introduzione \n generale ", "Introduzione generale"],
    ["2020 in Italia", "2020 in Italia"],
  ])("%j → %j", (heading, title) => {
    expect(chapterTitle(heading, "Capitolo")).toBe(title);
  });

  it.each([
    ["1.1 Le fonti", "Le fonti"],
    ["2.3.1. Archivi", "Archivi"],
    ["IV. Appendici", "Appendici"],
    ["3D e stampa", "3D e stampa"],
    ["Mi. piace", "Mi. piace"],
    ["Le fonti", "Le fonti"],
  ])("section %j → %j", (heading, title) => {
    expect(withoutSectionNumber(heading)).toBe(title);
  });

  it.each([
    ["Capitolo 2", true],
    ["cap. IV", true],
    ["CHAPTER 10", true],
    ["Capitolo 2: il metodo", false],
    ["Nel capitolo 2", false],
  ])("announcing line %j: %s", (text, expected) => {
    expect(isChapterLine(text)).toBe(expected);
  });
});

describe("unnumbered titles", () => {
  it.each([
    ["Introduzione", true],
    ["CONCLUSIONI E PROSPETTIVE", true],
    ["  appendice A", true],
    ["Abstract", true],
    ["Introduzioni", false],
    ["Indicegrafia", false],
    ["Lo stato dell'arte", false],
    ["Una premessa", false],
  ])("%j: %s", (title, expected) => {
    expect(isUnnumberedTitle(title)).toBe(expected);
  });
});
