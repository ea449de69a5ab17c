import { describe, expect, it } from "vitest";
import { estimateChapter, wordsPerPage } from "./chapterSize";
import { chapter, figure, p, text } from "./testNodes";

describe("wordsPerPage", () => {
  it.each([
    [12, 1.5, 330],
    [11, 2, 295],
    [10, 1, 713],
    [14, 2, 182],
    [40, 2, 120],
  ])("%s pt, spacing %s → %i words", (size, spacing, words) => {
    expect(wordsPerPage(size, spacing)).toBe(words);
  });
});

const words = (n: number) => Array.from({ length: n }, () => "parola").join(" ");
const pdfPage = { type: "pdfPage", attrs: { id: "x", attachmentId: "a", page: 1 } };

describe("estimateChapter", () => {
  it("counts the title's words with the text's and the characters of the text alone", () => {
    const c = chapter("c", "Due parole", true, p(text("Uno due tre")), p(text("quattro")));
    expect(estimateChapter(c, 330)).toEqual({ words: 6, chars: "Uno due tre\nquattro".length, pages: 1, figures: 0 });
  });

  it("makes 330 words one page, two with a figure, and one for an empty chapter", () => {
    const full = chapter("c", "", true, p(text(words(330))));
    expect(estimateChapter(full, 330).pages).toBe(1);
    expect(estimateChapter({ ...full, content: { ...full.content, content: [...full.content.content, figure("f")] } }, 330)).toMatchObject({
      pages: 2,
      figures: 1,
    });
    expect(estimateChapter(chapter("e", "", true), 330)).toEqual({ words: 0, chars: 0, pages: 1, figures: 0 });
    expect(estimateChapter(full, 329).pages).toBe(2);
  });

  it("counts a figure as a third of a page without rounding up an exact page", () => {
    const c = chapter("c", "", true, p(text(words(220))), figure("f"));
    expect(estimateChapter(c, 330).pages).toBe(1);
  });

  it("adds each attached PDF page as a page of its own, also in a list or quote", () => {
    const c = chapter("c", "", true, pdfPage, pdfPage, { type: "blockquote", content: [pdfPage] });
    expect(estimateChapter(c, 330).pages).toBe(3);
    const withText = chapter("d", "", true, p(text(words(10))), pdfPage);
    expect(estimateChapter(withText, 330).pages).toBe(2);
  });

  it("counts figures inside other blocks", () => {
    const c = chapter("c", "", true, { type: "blockquote", content: [figure("a"), figure("b"), figure("c"), figure("d")] });
    expect(estimateChapter(c, 330)).toMatchObject({ figures: 4, pages: 2 });
  });
});
