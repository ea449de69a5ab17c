import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { importDocument } from "./importDocument";
import { blocks, countingIds, enc } from "./importTestKit";
import { bodyLines, pdfWithPages, printedPage } from "./pdfTestKit";

const run = (name: string, bytes: Uint8Array) => importDocument(name, bytes, { newId: countingIds(), images: null });

// Made by testdata/import/make-fixtures.sh: the Word fixture's text, encrypted with qpdf.
const LOCKED_PDF = new Uint8Array(readFileSync(join(dirname(fileURLToPath(import.meta.url)), "../../testdata/import/locked.pdf")));

describe("PDF as a new thesis", () => {
  it("loses running heads and page numbers, joins broken words and finds headings", async () => {
    const pdf = await pdfWithPages([
      printedPage(1, [
        { text: "Il quadro", y: 110, size: 18 },
        ...bodyLines(["La mobilità dolce com-", "prende gli spostamenti a piedi e in bicicletta, che le città", "favoriscono con zone a traffico limitato."], 150),
      ]),
      printedPage(2, [
        { text: "Le fonti", y: 110, size: 13.5 },
        ...bodyLines(["Gli archivi comunali conservano i piani del traffico", "degli ultimi trent'anni."], 150),
      ]),
      printedPage(3, bodyLines(["Le interviste completano il quadro con le voci di chi", "si sposta ogni giorno."], 150)),
    ]);
    const result = await run("Articolo pubblicato.PDF", pdf);
    expect(result.title).toBe("Articolo pubblicato");
    expect(result.chapters.map((c) => [c.title, c.numbered])).toEqual([["Articolo pubblicato", true]]);
    expect(blocks(result.chapters[0]!)).toEqual([
      "h2: Il quadro",
      "paragraph: La mobilità dolce comprende gli spostamenti a piedi e in bicicletta, che le città favoriscono con zone a traffico limitato.",
      "h3: Le fonti",
      "paragraph: Gli archivi comunali conservano i piani del traffico degli ultimi trent'anni.",
      "paragraph: Le interviste completano il quadro con le voci di chi si sposta ogni giorno.",
    ]);
  });

  it("drops a note's raised call from the text and keeps the number that opens the note", async () => {
    const pdf = await pdfWithPages([
      [
        ...bodyLines(["Il porto di Genova cresce ogni anno, come dicono i dati", "del traffico delle merci e dei passeggeri raccolti."], 150),
        { text: "3", y: 160, x: 390, size: 7 },
        ...bodyLines(["Il secondo paragrafo parla d'altro e continua ancora."], 220),
        { text: "3", y: 700, size: 7 },
        { text: "Dati dell'autorità portuale, 2023.", y: 704, x: 80, size: 9 },
      ],
    ]);
    const result = await run("Porto.pdf", pdf);
    const text = blocks(result.chapters[0]!).join("\n");
    expect(text).toContain("come dicono i dati del traffico");
    expect(text).not.toMatch(/dati ?3|^paragraph: 3$/m);
    expect(text).toContain("3 Dati dell'autorità portuale, 2023.");
  });

  it.each([
    ["a scan without text", () => pdfWithPages([[], []]), "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate"],
    ["a password-protected file", async () => LOCKED_PDF, "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova"],
    ["something that is no PDF", async () => enc("%PDF-1.7 non davvero"), "Il file non è un PDF leggibile"],
  ])("fails on %s with the reason", async (_, make, message) => {
    await expect(run("documento.pdf", await make())).rejects.toThrow(message);
  });
});
