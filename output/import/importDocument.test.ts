import { describe, expect, it } from "vitest";
import { bytesToBase64 } from "../../core/bytes";
import { pngHeader } from "../../testdata/imageBytes";
import { importDocument } from "./importDocument";
import { blocks, countingIds, enc, recordingLibrary } from "./importTestKit";

const run = (name: string, text: string, library = recordingLibrary()) =>
  importDocument(name, enc(text), { newId: countingIds(), images: library });

const summary = (chapters: Awaited<ReturnType<typeof run>>["chapters"]) => chapters.map((c) => [c.title, c.numbered]);

describe("Markdown", () => {
  it("gives text before the first top heading its own unnumbered chapter and cuts at every top heading", async () => {
    const md = [
      "Qualche riga prima dei capitoli.",
      "",
      "# Introduzione",
      "Perché questa tesi.",
      "",
      "# 1. Lo stato dell'arte",
      "## 1.1 Le fonti",
      "Archivi e **biblioteche**.",
      "### 1.1.1 Archivi comunali",
      "",
      "# Conclusioni",
    ].join("\n");
    const result = await run("tesi.md", md);
    expect(result.title).toBe("tesi");
    expect(summary(result.chapters)).toEqual([
      ["Premessa", false],
      ["Introduzione", false],
      ["Lo stato dell'arte", true],
      ["Conclusioni", false],
    ]);
    expect(blocks(result.chapters[2]!)).toEqual(["h2: Le fonti", "paragraph: Archivi e biblioteche.", "h3: Archivi comunali"]);
    expect(blocks(result.chapters[3]!)).toEqual(["paragraph: "]);
    expect(new Set(result.chapters.map((c) => c.id)).size).toBe(4);
  });

  it("keeps raw HTML in the file as text, never as markup", async () => {
    const result = await run("note.markdown", 'Testo <img src=x onerror="alert(1)"> e <script>alert(2)</script> <b>grassetto</b>');
    const json = JSON.stringify(result.chapters);
    expect(blocks(result.chapters[0]!)).toEqual(['paragraph: Testo <img src=x onerror="alert(1)"> e <script>alert(2)</script> <b>grassetto</b>']);
    expect(json).not.toContain('"bold"');
    expect(json).not.toContain('"figure"');
  });
});

describe("plain text", () => {
  it.each(["appunti.txt", "appunti.csv", "appunti"])("%s becomes one chapter named after the file, one paragraph per block", async (name) => {
    const result = await run(name, "\uFEFFPrima riga\nseconda riga\n\n  \t\n  Secondo <blocco> & co.  \r\n\r\n\r\n");
    expect(result.title).toBe("appunti");
    expect(summary(result.chapters)).toEqual([["appunti", true]]);
    expect(blocks(result.chapters[0]!)).toEqual(["paragraph: Prima riga\nseconda riga", "paragraph: Secondo <blocco> & co."]);
  });

  it("reads a UTF-16 file with its byte-order mark", async () => {
    const text = "Città\n\nPerché";
    const bytes = new Uint8Array(2 + text.length * 2);
    bytes.set([0xff, 0xfe]);
    for (let i = 0; i < text.length; i++) bytes[2 + i * 2] = text.charCodeAt(i);
    const result = await importDocument("unicode.txt", bytes, { newId: countingIds(), images: null });
    expect(blocks(result.chapters[0]!)).toEqual(["paragraph: Città", "paragraph: Perché"]);
  });

  it("gives an empty file one empty chapter", async () => {
    const result = await run("vuoto.txt", "");
    expect(summary(result.chapters)).toEqual([["vuoto", true]]);
    expect(blocks(result.chapters[0]!)).toEqual(["paragraph: "]);
  });

  it.each(["vecchio.doc", "tabella.xlsx", "finto.md"])("refuses binary data named %s instead of reading it as text", async (name) => {
    const bytes = Uint8Array.from([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1, 0, 0, 0x3e, 0]);
    await expect(importDocument(name, bytes, { newId: countingIds(), images: null })).rejects.toThrow(
      "Il file non è un testo leggibile: si importano documenti Word (.docx), PDF, Markdown, pagine web e testo",
    );
  });

  it("refuses a file too large to parse before reading it", async () => {
    const big = new Uint8Array(25 * 1024 * 1024);
    await expect(importDocument("grande.txt", big, { newId: countingIds(), images: null })).rejects.toThrow("Il file è troppo grande per essere importato");
  });
});

const png = `data:image/png;base64,${bytesToBase64(pngHeader(40, 30))}`;

describe("HTML", () => {
  it("takes the page title, drops chapter announcements, and cuts inside a wrapping container", async () => {
    const html = `<html><head><title> Mobilità dolce </title><script>alert(1)</script></head><body>
      <div class="page"><p>Capitolo 1</p><h1>Capitolo 1 – Il quadro</h1><p onclick="x()">Testo <a href="javascript:alert(1)">link</a>.</p>
      <p>CAP. II</p><h1>II) Metodo</h1><h2>2.1. Interviste</h2><script>document.title="x"</script><p>Domande.</p></div></body></html>`;
    const result = await run("pagina.html", html);
    expect(result.title).toBe("Mobilità dolce");
    expect(summary(result.chapters)).toEqual([
      ["Il quadro", true],
      ["II) Metodo", true],
    ]);
    expect(blocks(result.chapters[0]!)).toEqual(["paragraph: Testo link."]);
    expect(blocks(result.chapters[1]!)).toEqual(["h2: Interviste", "paragraph: Domande."]);
    const json = JSON.stringify(result.chapters);
    expect(json).not.toMatch(/javascript|alert|onclick/);
  });

  it("moves embedded images into the library under their caption, with the licence still to check", async () => {
    const library = recordingLibrary();
    const html = `<h1>Capitolo</h1><figure><img src="${png}"><figcaption>Mappa. Fonte: ISTAT</figcaption></figure><p><img src="${png}"></p>`;
    const [chapter] = (await run("figure.htm", html, library)).chapters;
    expect(blocks(chapter!)).toEqual(["figure: ", "figure: "]);
    const figures = chapter!.content.content!;
    expect(figures.map((f) => [f.attrs?.imageId, f.attrs?.src])).toEqual([
      ["img1", null],
      ["img2", null],
    ]);
    expect(library.records.map((r) => [r.name, r.license, r.licenseVerified, r.width])).toEqual([
      ["Mappa. Fonte: ISTAT", "unknown", false, 40],
      ["Immagine importata", "unknown", false, 40],
    ]);
  });

  it.each([
    ["unreadable image", { undecodable: true }],
    ["library refusing it", { refuse: true }],
  ])("leaves a figure with its own source after an %s", async (_, options) => {
    const library = recordingLibrary(options);
    const [chapter] = (await run("figure.html", `<figure><img src="${png}" alt="Grafico"></figure>`, library)).chapters;
    expect(chapter!.content.content![0]).toMatchObject({ type: "figure", attrs: { src: png, imageId: null, caption: "Grafico" } });
    expect(library.records).toEqual([]);
  });
});
