import { describe, expect, it } from "vitest";
import { MOVING_NUMBERS, estimatePageNumbers } from "./estimatePageNumbers";
import { docParts, lines, para, SECTION } from "./estimateTestKit";
import { fillContents, fillPageCount } from "./fieldResults";

const guessing = estimatePageNumbers({ guess: true });
const strict = estimatePageNumbers();

describe("estimatePageNumbers: placing text", () => {
  it("fills pages line by line and counts them", () => {
    const estimate = strict(docParts([...lines(10), para("undicesima", { bookmark: "b11" }), ...lines(12)]));
    expect(estimate.bookmarks.get("b11")).toBe(2);
    expect(estimate.pageCount).toBe(3);
    expect(estimate.sectionPageCounts).toEqual([3]);
  });

  it.each([
    ["a heading kept with the next paragraph moves to its page", [para("titolo", { bookmark: "h", keepNext: true }), para("", { lines: 2 })], 2],
    ["without keep-with-next it stays at the foot", [para("titolo", { bookmark: "h" }), para("", { lines: 2 })], 1],
    ["a paragraph that would leave one line behind moves whole (orphan)", [para("", { lines: 3, widow: true, bookmark: "h" })], 2],
    ["without widow control its first line stays", [para("", { lines: 3, bookmark: "h" })], 1],
    ["a page break before starts a page", [para("capitolo", { bookmark: "h", pageBreakBefore: true })], 2],
  ])("%s", (_name, tail, page) => {
    const estimate = strict(docParts([...lines(9), ...tail]));
    expect(estimate.bookmarks.get("h")).toBe(page);
  });

  it("moves a heading with the next line when that line moves for its note", () => {
    // Heading and line fit in the last 36 pt of the page, the line's two-line note does not.
    const body = [...lines(7), para("titolo", { bookmark: "h", keepNext: true }), para("con nota", { note: "1" })];
    expect(strict(docParts(body, { "1": para("", { lines: 2, widow: true }) })).bookmarks.get("h")).toBe(2);
  });

  it.each([
    ["single", "240", 1],
    ["one and a half", "360", 2],
  ])("scales a picture's line by %s line spacing", (_name, line, page) => {
    // A 60-pt picture after two lines: 63.6 pt with its descent, 95 pt at 1.5 lines, where only 96 remain.
    const picture =
      `<w:p><w:pPr><w:spacing w:before="0" w:after="0" w:line="${line}" w:lineRule="auto"/></w:pPr>` +
      '<w:r><w:drawing><wp:inline><wp:extent cx="762000" cy="762000"/></wp:inline></w:drawing></w:r></w:p>';
    const estimate = strict(docParts([...lines(2), picture, para("dopo", { bookmark: "after" })]));
    expect(estimate.bookmarks.get("after")).toBe(page);
  });

  it("moves a line whose footnote no longer fits on the page, and counts the separator", () => {
    // Seven lines, then a line with a note that widow control keeps whole: 8 + separator + 2 = 10.5 lines.
    const body = [...lines(7), para("con nota", { note: "1", bookmark: "n" })];
    expect(strict(docParts(body, { "1": para("", { lines: 2, widow: true }) })).bookmarks.get("n")).toBe(2);
    expect(strict(docParts(body, { "1": 1 })).bookmarks.get("n")).toBe(1);
  });

  it.each([
    [0, 1],
    [1, 1],
    [3, 2],
  ])("a header of %i lines above a one-line top margin leaves the tenth line on page %i", (headerLines, page) => {
    const estimate = strict(docParts([...lines(9), para("decima", { bookmark: "ten" })], {}, headerLines));
    expect(estimate.bookmarks.get("ten")).toBe(page);
  });

  it("starts each section on a new page and counts its pages", () => {
    const estimate = strict(docParts([...lines(12), para("fine", { sectPr: SECTION }), para("nuova", { bookmark: "s2" })]));
    expect(estimate.bookmarks.get("s2")).toBe(3);
    expect(estimate.sectionPageCounts).toEqual([2, 1]);
    expect(estimate.pageCount).toBe(3);
  });
});

describe("estimatePageNumbers: pages as LibreOffice lays them out", () => {
  const spacing = (before: number, after: number, line = 'w:line="240" w:lineRule="exact"') => `<w:spacing w:before="${before}" w:after="${after}" ${line}/>`;
  // Each case puts a bookmarked paragraph just where the rule decides between page 1 and page 2.
  it.each([
    // Courier New at 1.5 lines: 20.4 pt a line, 13.6 pt of it text. Five lines take 102 pt of the
    // 120; the sixth fits only because its extra space may hang below the margin.
    ["the extra space of a multiple spacing hangs below the last line", Array.from({ length: 6 }, (_, i) => para(`riga ${i + 1}`, { bookmark: `p${i + 1}`, spacing: spacing(0, 0, 'w:line="360" w:lineRule="auto"') })), 1],
    // 6 pt before and after each paragraph: 18 pt a paragraph, not 24, so six fit in 120 pt.
    ["between two paragraphs the larger of after and before counts, not both", Array.from({ length: 6 }, (_, i) => para(`riga ${i + 1}`, { bookmark: `p${i + 1}`, spacing: spacing(120, 120) })), 1],
  ])("%s", (_name, body, page) => {
    expect(strict(docParts(body)).bookmarks.get("p6")).toBe(page);
  });

  it.each([
    // Eight lines (96 pt) with a note of one 17-pt line: 6.3 pt of separator leave room for it, a separator line of 12 pt would not.
    ["the separator takes 6.3 pt, not the document's separator paragraph", para("", { spacing: spacing(0, 0, 'w:line="340" w:lineRule="exact"') }), 1],
    // The same with a 12-pt note line and 12 pt after it: the page does not need that space.
    ["the space after the last note on a page takes no room", para("", { spacing: spacing(0, 240) }), 1],
    ["a note of two lines that widow control keeps together moves its line", para("", { lines: 2, widow: true }), 2],
    ["without widow control the note's first line stays with its call", para("", { lines: 2 }), 1],
  ])("%s", (_name, note, page) => {
    const estimate = strict(docParts([...lines(7), para("con nota", { note: "1", bookmark: "n" })], { "1": note }));
    expect(estimate.bookmarks.get("n")).toBe(page);
  });

  it("continues the rest of a split note at the foot of the next page, where it takes room from the text", () => {
    // One line of the three-line note stays on page 1, which ends there; the other two leave
    // page 2 room for seven lines (84 pt of 120 - 6.3 - 24), so the eighth starts page 3.
    const body = [...lines(7), para("con nota", { note: "1", bookmark: "n" }), ...lines(7, "dopo"), para("ottava", { bookmark: "z" })];
    const estimate = strict(docParts(body, { "1": 3 }));
    expect([estimate.bookmarks.get("n"), estimate.bookmarks.get("z")]).toEqual([1, 3]);
  });
});

describe("estimatePageNumbers: what it cannot know", () => {
  const body = [para("prima", { bookmark: "a" }), ...lines(10), para("Garamond", { font: "EB Garamond" }), ...lines(10), para("dopo", { bookmark: "z" })];

  it("in guess mode records a font not in the width tables on its page and goes on", () => {
    const estimate = guessing(docParts(body));
    expect(estimate.guesses).toEqual([{ reason: "a font not in the width tables", page: 2 }]);
    expect(estimate.bookmarks.get("z")).toBe(3);
    expect(estimate.pageCount).toBe(3);
  });

  it("otherwise stops there: the bookmarks before it are known, the page count is not", () => {
    const estimate = strict(docParts(body));
    expect(estimate.bookmarks.get("a")).toBe(1);
    expect(estimate.bookmarks.has("z")).toBe(false);
    expect(estimate.pageCount).toBeUndefined();
    expect(estimate.guesses).toBeUndefined();
  });
});

describe("estimatePageNumbers: contents numbers", () => {
  // A contents entry whose title leaves room for one digit but not for two:
  // the number of the pass before wraps it, and with it the text below.
  const entry = (title: string) =>
    `<w:p><w:pPr><w:tabs><w:tab w:val="right" w:pos="7200"/></w:tabs><w:spacing w:line="240" w:lineRule="exact"/></w:pPr>` +
    `<w:hyperlink w:history="1" w:anchor="_Toc1"><w:r><w:t xml:space="default">${title}</w:t><w:tab/><w:t xml:space="default"></w:t></w:r></w:hyperlink></w:p>`;

  it("settles when the numbers written into the contents leave the pages as they were", () => {
    const parts = docParts([entry("Capitolo"), ...lines(12), para("Capitolo", { bookmark: "_Toc1" })]);
    const estimate = strict(parts);
    expect(estimate.bookmarks.get("_Toc1")).toBe(2);
    expect(fillContents(parts.get("word/document.xml") as string, estimate.bookmarks)).toContain('<w:tab/><w:t xml:space="default">2</w:t>');
  });

  it.each([
    ["takes a third pass when the numbers of the second move the text", 3, true, 11],
    ["with fewer passes allowed, accepts the last one as a guess", 2, true, 11],
    ["with fewer passes and no guesses, knows no bookmark", 2, false, undefined],
  ] as const)("%s", (_name, maxPasses, guess, page) => {
    // 48 characters of title leave room after the tab for one digit, not two.
    // The heading is the last line of page 10 until "10" wraps the entry and pushes it to page 11.
    const parts = docParts([entry("y".repeat(48)), ...lines(98), para("", { bookmark: "_Toc1" }), ...lines(3)]);
    const estimate = estimatePageNumbers({ guess })(parts, { maxPasses });
    expect(estimate.bookmarks.get("_Toc1")).toBe(page);
    const moving = estimate.guesses?.filter((g) => g.reason === MOVING_NUMBERS) ?? [];
    expect(moving).toEqual(maxPasses === 2 && guess ? [{ reason: MOVING_NUMBERS, page: 11 }] : []);
  });

  it("writes the page count into NUMPAGES results, keeping the run's formatting", () => {
    const field =
      '<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve">NUMPAGES</w:instrText></w:r>' +
      '<w:r><w:rPr><w:b/></w:rPr><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>';
    expect(fillPageCount(field, 42)).toContain('<w:fldChar w:fldCharType="separate"/></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>42</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/>');
  });
});
