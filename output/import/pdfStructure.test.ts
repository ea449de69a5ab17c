import { describe, expect, it } from "vitest";
import type { PdfPageText, PdfTextItem } from "./pdfLines";
import { pageLines } from "./pdfLines";
import { structurePages } from "./pdfStructure";

const H = 800;

/** An item as the reader gives it: `y` from the top, a width of 5 points a character unless given. */
function item(str: string, x: number, y: number, size = 10, width = str.length * 5): PdfTextItem {
  return { str, transform: [size, 0, 0, size, x, H - y], width };
}

const page = (n: number, items: PdfTextItem[]): PdfPageText => ({ page: n, width: 600, height: H, items });
const texts = (pages: PdfPageText[]) => structurePages(pages).blocks.map((b) => (b.kind === "heading" ? `h${b.level}: ${b.text}` : b.text));

describe("lines", () => {
  it("joins items on one line from left to right, with spaces only at real gaps", () => {
    const lines = pageLines(page(1, [item("mondo", 106, 100.8), item("Ciao", 80, 100), item("!", 131, 100), item("", 10, 300)]));
    expect(lines).toEqual([{ text: "Ciao mondo!", y: 100, x: 80, size: 10, page: 1, hyphen: false }]);
  });

  it("reads a letter-spaced line as words, not as single letters", () => {
    const letters = "CAPITOLO".split("").map((ch, i) => item(ch, 100 + i * 9, 50, 10, 6));
    const second = "UNO".split("").map((ch, i) => item(ch, 100 + 8 * 9 + 12 + i * 9, 50, 10, 6));
    expect(pageLines(page(1, [...letters, item(" ", 170, 50, 10, 3), ...second]))[0]!.text).toBe("CAPITOLO UNO");
  });

  it("marks a line that ends in a broken word", () => {
    expect(pageLines(page(1, [item("la mobi-", 80, 100)]))[0]!.hyphen).toBe(true);
    expect(pageLines(page(1, [item("anni 1990 -", 80, 100)]))[0]!.hyphen).toBe(false);
  });
});

describe("paragraphs and headings", () => {
  it("joins a hyphenated word across lines and a plain line end with a space", () => {
    const lines = ["La mobilità dolce com-", "prende a piedi e in bici-", "Cletta e altro ancora"];
    expect(texts([page(1, lines.map((t, i) => item(t, 80, 100 + i * 12)))])).toEqual([
      "La mobilità dolce comprende a piedi e in bici- Cletta e altro ancora",
    ]);
  });

  it.each([
    [["城市中的慢行交通正在改变", "人们的出行方式"], "城市中的慢行交通正在改变人们的出行方式"],
    [["日本語の文章は、", "空白なしで続く"], "日本語の文章は、空白なしで続く"],
    [["Una riga in italiano che va", "a capo con uno spazio"], "Una riga in italiano che va a capo con uno spazio"],
    [["研究 Mobility", "continua"], "研究 Mobility continua"],
  ])("joins the lines %j as %j", (lines, joined) => {
    expect(texts([page(1, lines.map((t, i) => item(t, 80, 100 + i * 12)))])).toEqual([joined]);
  });

  it.each([
    ["a wider gap between lines", [item("Una riga di testo lunga quanto basta per essere corpo", 80, 100), item("che prosegue nella riga successiva senza chiudere", 80, 112), item("e poi ancora in una terza riga del corpo", 80, 124), item("Dopo uno stacco ampio si apre un altro paragrafo", 80, 154)], 2],
    ["an indent after a full stop", [item("Una frase che finisce qui con un punto, bella lunga.", 80, 100), item("Rientro e nuova frase che non è corta davvero", 100, 112), item("e che prosegue ancora per una riga intera", 80, 124)], 2],
    ["a short line that closes a sentence", [item("Riga corta.", 80, 100), item("Poi il testo continua con altre parole", 80, 112)], 2],
    ["a line that goes on", [item("Una frase che prosegue oltre la fine della riga e", 80, 100), item("arriva alla seconda riga", 80, 112)], 1],
  ])("%s", (_, items, count) => {
    expect(structurePages([page(1, items)]).blocks).toHaveLength(count);
  });

  it("starts a paragraph on a new page only after a closed sentence and before a capital", () => {
    const end = (t: string) => page(1, [item("Corpo del testo su più righe e più parole", 80, 100), item(t, 80, 112)]);
    const next = (t: string) => page(2, [item(t, 80, 100)]);
    expect(texts([end("e qui la frase finisce."), next("Nuovo paragrafo")])).toHaveLength(2);
    expect(texts([end("e qui la frase non finisce"), next("Roma la continua")])).toHaveLength(1);
    expect(texts([end("e qui la frase finisce."), next("e continua minuscola")])).toHaveLength(1);
  });

  it.each([
    [16, "h2: Il metodo"],
    [12, "h3: Il metodo"],
    [11, "Il metodo"],
  ])("a short line set at %s points over a 10-point body reads %j", (size, expected) => {
    const body = [0, 1, 2, 3].map((i) => item("Testo del corpo che continua sulla riga.", 80, 130 + i * 12));
    expect(texts([page(1, [item("Il metodo", 80, 100, size), ...body])])[0]).toBe(expected);
  });

  it("keeps a large line that ends like a sentence as a paragraph", () => {
    const body = [0, 1].map((i) => item("Testo del corpo che continua sulla riga", 80, 130 + i * 12));
    expect(structurePages([page(1, [item("Il metodo, in breve:", 80, 100, 16), ...body])]).blocks[0]!.kind).toBe("paragraph");
  });
});

describe("running heads and page numbers", () => {
  const pages = (count: number) =>
    Array.from({ length: count }, (_, i) =>
      page(i + 1, [
        item(`Capitolo ${i + 1} · Mobilità`, 80, 30, 8),
        item(`Testo della pagina ${i + 1} con parole.`, 80, 200),
        item(`- ${i + 1} -`, 290, 780, 8),
      ]),
    );

  it("drops heads repeated on most pages and the page numbers", () => {
    const result = structurePages(pages(4));
    expect(result.blocks.map((b) => b.text).join(" | ")).not.toMatch(/Mobilità|- \d -/);
    expect(result.chars).toBe(4 * "Testo della pagina 1 con parole.".length);
  });

  it("keeps a repeated head when fewer than three pages are read", () => {
    expect(texts(pages(2)).join(" ")).toContain("Capitolo 1 · Mobilità");
  });

  it.each(["12", "xiv", "3 / 20", "- 7 -"])("drops the page number %j at the foot of a single page", (number) => {
    expect(texts([page(1, [item("Testo del corpo della pagina.", 80, 200), item(number, 290, 780)])])).toEqual(["Testo del corpo della pagina."]);
  });
});
