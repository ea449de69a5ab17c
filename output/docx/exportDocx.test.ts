import { describe, expect, it, vi } from "vitest";
import { chapter, figure, p, text } from "../../editor/testNodes";
import type { Thesis } from "../../core/thesisTypes";
import { emptySource } from "../../core/thesisDefaults";
import { link, testThesis } from "../print/printTestKit";
import { exportInput, ol, pngDataUrl, readParts, sampleThesis, xmlText } from "./docxTestKit";
import { exportDocx } from "./exportDocx";
import type { Rasterise } from "./prepareImages";

const noRaster: Rasterise = async () => null;

async function exported(thesis: Thesis, rasterise: Rasterise = noRaster) {
  return readParts(await exportDocx(exportInput(thesis), { rasterise }));
}

/** Each section's body XML with its properties, in order. */
function sections(document: string): string[] {
  const body = document.slice(document.indexOf("<w:body>"), document.indexOf("</w:body>"));
  const out: string[] = [];
  let start = 0;
  for (let at = body.indexOf("</w:sectPr>"); at >= 0; at = body.indexOf("</w:sectPr>", start)) {
    // Properties inside a paragraph close the section after that paragraph's own runs.
    const inParagraph = body.startsWith("</w:pPr>", at + 11);
    const end = inParagraph ? body.indexOf("</w:p>", at) + 6 : at + 11;
    out.push(body.slice(start, end));
    start = end;
  }
  return out;
}

/** The XML of the header or footer a section names for `type` ("default", "first", "even"). */
function furnitureXml(parts: Map<string, string | Uint8Array>, section: string, kind: "header" | "footer", type: string): string | null {
  const ref = new RegExp(`<w:${kind}Reference w:type="${type}" r:id="([^"]+)"`).exec(section);
  if (!ref) return null;
  const rels = parts.get("word/_rels/document.xml.rels") as string;
  const target = new RegExp(`Id="${ref[1]}"[^>]*Target="([^"]+)"`).exec(rels) ?? new RegExp(`Target="([^"]+)"[^>]*Id="${ref[1]}"`).exec(rels);
  return parts.get(`word/${target![1]}`) as string;
}

function furniture(parts: Map<string, string | Uint8Array>, section: string, kind: "header" | "footer", type: string): string | null {
  const xml = furnitureXml(parts, section, kind, type);
  return xml === null ? null : xmlText(xml);
}

describe("exportDocx: sections, headers and footers", () => {
  it("writes the front matter, one section per chapter and per closing part, in order", async () => {
    const { document } = await exported(sampleThesis({ dedication: "A mia nonna\n\ne a mio nonno" }));
    const parts = sections(document);
    const texts = parts.map(xmlText);
    // front, three chapters, bibliography (none here), links appendix, closing acknowledgements
    expect(parts).toHaveLength(6);
    expect(texts[0]).toMatch(/UNIVERSITÀ DI PISA|Università di Pisa/);
    expect(texts[0]).toContain("TESI DI LAUREA MAGISTRALE");
    expect(texts[0]).toContain("Relatore\tCandidato/a");
    expect(texts[0]).toContain("Prof. Rossi\tAnna Neri");
    expect(texts[0]).toContain("A mia nonna");
    expect(texts[0]).toContain("Indice");
    expect(texts[1]).toMatch(/^Capitolo 1\n1\. Introduzione\n/);
    expect(texts[3]).toMatch(/^Conclusioni\n/);
    expect(texts[4]).toMatch(/^Collegamenti\n/);
    expect(texts[5]).toMatch(/^Ringraziamenti\nGrazie a tutti/);
  });

  it("sets closing pages after the back matter, unnumbered, without changing the chapters' numbers", async () => {
    const closing = [chapter("last", "Ultima pagina", true, p(text("In fondo.")))];
    const texts = sections(readParts(await exportDocx(exportInput(sampleThesis()), { rasterise: noRaster, closing })).document).map(xmlText);
    expect(texts).toHaveLength(7);
    expect(texts[1]).toMatch(/^Capitolo 1\n1\. Introduzione\n/);
    expect(texts[5]).toMatch(/^Ringraziamenti\n/);
    expect(texts[6]).toBe("Ultima pagina\nIn fondo.\n");
  });

  it("gives chapters the default header and footer, an empty first-page header and no furniture on the front matter", async () => {
    const { document, all } = await exported(sampleThesis());
    const [front, c1] = sections(document);
    for (const kind of ["header", "footer"] as const) expect(furniture(all, front!, kind, "default")!.trim()).toBe("");
    expect(furniture(all, c1!, "header", "default")).toBe("Titolo\t\t1. Introduzione\n");
    expect(furniture(all, c1!, "header", "first")!.trim()).toBe("");
    expect(c1).toContain("<w:titlePg/>");
    // Every header and footer part holds at least a paragraph, as the format requires.
    for (const [path, xml] of all) if (/^word\/(header|footer)\d+\.xml$/.test(path)) expect(xml).toMatch(/<w:p[ >]/);
    // The first page keeps the page number: a PAGE field centred in the footer.
    for (const type of ["default", "first"]) {
      expect(furnitureXml(all, c1!, "footer", type)).toMatch(/<w:tab\/>.*<w:instrText[^>]*>PAGE<\/w:instrText>.*<w:tab\/>/s);
    }
  });

  it("expands tokens: fields for pages, the running title, thesis fields, unknown tokens as typed", async () => {
    const thesis = sampleThesis({ academicYear: "2024/25" }, { headerLeft: "{autore} – {anno}", headerCenter: "{boh}", headerRight: "{capitolo}", footerCenter: "Pag. {pagina} di {pagine}" });
    const { document, all } = await exported(thesis);
    const chapters = sections(document);
    expect(furniture(all, chapters[2]!, "header", "default")).toBe("Anna Neri – 2024/25\t{boh}\t2. Metodo\n");
    const footer = furnitureXml(all, chapters[2]!, "footer", "default")!;
    expect(footer.replace(/<[^>]*fldChar[^>]*>/g, "")).toMatch(/Pag\. .*PAGE.* di .*NUMPAGES/s);
  });

  it("swaps the left and right templates on even pages with mirrored margins", async () => {
    const { document, all, settings } = await exported(sampleThesis({}, { mirrored: true }));
    const c1 = sections(document)[1]!;
    expect(furniture(all, c1, "header", "even")).toBe("1. Introduzione\t\tTitolo\n");
    expect(settings).toContain("<w:mirrorMargins/>");
    expect(settings).toContain("<w:evenAndOddHeaders/>");
    const plain = await exported(sampleThesis());
    expect(plain.settings).not.toContain("mirrorMargins");
  });

  it("keeps chapter first pages like the others without hideOnChapterStart", async () => {
    const { document } = await exported(sampleThesis({}, { hideOnChapterStart: false }));
    expect(sections(document)[1]).not.toContain("<w:titlePg/>");
  });

  it("carries a dark sheet colour into the page background with light text, and nothing on white", async () => {
    const dark = await exported(sampleThesis({}, { paperInExport: true, paperMode: "color", paperColor: "#222222" }));
    expect(dark.document).toContain('<w:background w:color="222222"/>');
    expect(dark.styles).toMatch(/<w:rPrDefault><w:rPr>.*?<w:color w:val="ECE9E1"\/>/s);
    expect(dark.styles).toMatch(/w:styleId="Heading1".*?<w:color w:val="ECE9E1"\/>/s);
    const white = await exported(sampleThesis({}, { paperInExport: true, paperMode: "white" }));
    expect(white.document).not.toContain("<w:background");
    expect(white.styles).toMatch(/w:styleId="Heading1".*?<w:color w:val="000000"\/>/s);
  });

  it("sets right-to-left text and paragraphs for an Arabic thesis", async () => {
    const { styles } = await exported(sampleThesis({ languages: { primary: "ar", secondary: [] } }));
    expect(styles).toMatch(/<w:pPrDefault><w:pPr>.*?<w:bidi\/>.*?<\/w:pPr><\/w:pPrDefault>/s);
    expect(styles).toMatch(/<w:rPrDefault><w:rPr>.*?<w:rtl\/>/s);
  });

  it.each([
    ["chapter", "eachSect"],
    ["continuous", "continuous"],
  ] as const)("footnote numbering with notesRestart %s restarts as %s", async (notesRestart, restart) => {
    const { document } = await exported(sampleThesis({ notesRestart }));
    for (const section of sections(document).slice(1)) expect(section).toContain(`<w:numRestart w:val="${restart}"/>`);
  });

  it("sets the page from the layout in twentieths of a point", async () => {
    const { document } = await exported(sampleThesis({}, { paper: "A5", marginTop: 2, marginBottom: 2.4, marginInner: 3, marginOuter: 2 }));
    const c1 = sections(document)[1]!;
    expect(c1).toContain('<w:pgSz w:w="8392" w:h="11907"');
    expect(c1).toMatch(/<w:pgMar w:top="1134" w:right="1134" w:bottom="1361" w:left="1701" w:header="473" w:footer="567"/);
  });
});

describe("exportDocx: text", () => {
  it("writes notes as Word footnotes referenced where they stand", async () => {
    const { document, footnotes } = await exported(sampleThesis());
    expect((document.match(/<w:footnoteReference w:id="\d+"\/>/g) ?? []).length).toBe(3);
    const note = /<w:footnote w:id="1">(.*?)<\/w:footnote>/s.exec(footnotes)![1]!;
    expect(xmlText(note)).toContain("Nota della introduzione");
    // Unstyled, Word would set the note in the body's size and spacing.
    expect(note).toContain('<w:pStyle w:val="FootnoteText"/>');
    expect(document).toMatch(/introduzione<\/w:t><\/w:r><w:r><w:rPr><w:rStyle w:val="FootnoteReference"\/><\/w:rPr><w:footnoteReference w:id="1"\/>/);
  });

  it("numbers every ordered list from 1 with a numbering of its own, nested lists one level down", async () => {
    const { document, numbering } = await exported(sampleThesis());
    const numIds = [...document.matchAll(/<w:ilvl w:val="(\d)"\/><w:numId w:val="(\d+)"\/>/g)].map((m) => [Number(m[1]), m[2]] as const);
    // primo punto, secondo punto, sotto (bullet, level 1), altro elenco
    expect(numIds.map(([level]) => level)).toEqual([0, 0, 1, 0]);
    const [first, second, nested, other] = numIds.map(([, id]) => id);
    expect(first).toBe(second);
    expect(other).not.toBe(first);
    expect(nested).not.toBe(first);
    // Each ordered list's instance restarts at 1; the numbering level 1 is lower-case letters.
    expect(numbering).toMatch(/<w:lvl w:ilvl="1"[^>]*>.*?<w:numFmt w:val="lowerLetter"\/>/s);
    expect(numbering).toMatch(/<w:num w:numId="[^"]+"[^>]*>.*?<w:startOverride w:val="1"\/>/s);
  });

  it("links web addresses with their QR number, and keeps other addresses as plain text", async () => {
    const thesis = testThesis([chapter("c1", "Uno", true, p(link("sito", "https://example.org/x")), p(link("trappola", "javascript:alert(1)")))]);
    const { document, all } = await exported(thesis);
    expect(document).toMatch(/<w:hyperlink [^>]*r:id="[^"]+"[^>]*><w:r><w:rPr><w:rStyle w:val="Hyperlink"\/><\/w:rPr><w:t[^>]*>sito<\/w:t>/);
    expect(document).toMatch(/<w:color w:val="6B7280"\/>.*?<w:vertAlign w:val="superscript"\/>.*?<w:t[^>]*> QR 1<\/w:t>/s);
    expect(document).toMatch(/<w:r><w:t[^>]*>trappola<\/w:t><\/w:r>/);
    const rels = all.get("word/_rels/document.xml.rels") as string;
    expect(rels).toContain('Target="https://example.org/x"');
    expect(rels).not.toContain("javascript");
  });

  it.each([
    ["footer", true],
    ["appendix", true],
    ["off", false],
  ] as const)("with QR mode %s the links appendix is there: %s", async (qrCodes, appendix) => {
    const { document, all } = await exported(sampleThesis({ qrCodes }));
    expect(document.includes('w:name="fx_collegamenti"')).toBe(appendix);
    expect(document.includes(" QR 1<")).toBe(appendix);
    expect([...all.keys()].some((path) => path.startsWith("word/media/"))).toBe(true);
  });

  it("shows a broken cross-reference as the red bracketed label and links the others to bookmarks", async () => {
    const { document } = await exported(sampleThesis());
    expect(document).toMatch(/<w:color w:val="B91C1C"\/><\/w:rPr><w:t[^>]*>\[rimando non valido\]<\/w:t>/);
    expect(document).toMatch(/<w:hyperlink w:history="1" w:anchor="fx_s2">.*?§ 2\.1/s);
    expect(document).toContain('w:name="fx_s2"');
  });
});

describe("exportDocx: attached pages, videos, citations", () => {
  it("puts each attached page on a page of its own, scaled to the text, with its notice, and breaks the page after the run", async () => {
    const thesis = testThesis([
      chapter("c1", "Uno", true, { type: "pdfPage", attrs: { attachmentId: "at", page: 1 } }, { type: "pdfPage", attrs: { attachmentId: "at", page: 2 } }, p(text("dopo"))),
    ]);
    const page = { src: pngDataUrl(100, 200), w: 100, h: 200 };
    thesis.attachments = [{ id: "at", addedAt: 0, name: "verbale.pdf", pages: 2, sha256: "0123456789abcdef0123", pageImages: [page, page], pdf: "" }];
    const { document } = await exported(thesis);
    const body = sections(document)[1]!;
    expect((body.match(/<w:pageBreakBefore\/>/g) ?? []).length).toBe(2);
    expect(xmlText(body)).toContain("Documento originale allegato e non modificato · «verbale.pdf» · pagina 2 di 2 · SHA-256 0123456789abcdef");
    // A4 with 2.5 cm margins top and bottom: 24.7 cm of text less 1.4 cm, so the height decides.
    const [cx, cy] = /<wp:extent cx="(\d+)" cy="(\d+)"\/>/.exec(body)!.slice(1).map((v) => Number(v) / 9525);
    expect(cy).toBeCloseTo(23.3 * 37.8, -1);
    expect(cx! / cy!).toBeCloseTo(0.5, 2);
    expect(body).toMatch(/<w:br w:type="page"\/><\/w:r><\/w:p><w:p>(?:(?!<\/w:p>).)*dopo/s);
  });

  it("writes a video as its labelled address with the QR number", async () => {
    const thesis = testThesis([chapter("c1", "Uno", true, { type: "youtube", attrs: { src: "https://www.youtube.com/watch?v=abcdefghijk" } })]);
    const { document } = await exported(thesis);
    expect(xmlText(sections(document)[1]!)).toContain("▶ Video: https://www.youtube.com/watch?v=abcdefghijk QR 1");
  });

  it("writes author-date citations in the text and note-style ones as footnotes", async () => {
    const source = { ...emptySource(), id: "s1", createdAt: 0, type: "book" as const, authors: [{ family: "Rossi", given: "Mario" }], title: "Città", year: "2020" };
    const make = (citationStyle: string) => {
      const thesis = testThesis([chapter("c1", "Uno", true, p(text("Come detto"), { type: "cite", attrs: { id: "k1", sourceId: "s1" } }))], { citationStyle });
      return { ...thesis, sources: [source] };
    };
    const apa = await exported(make("apa"));
    expect(xmlText(sections(apa.document)[1]!)).toMatch(/Come detto\s*\(Rossi,? 2020\)/);
    expect(apa.document).not.toContain("<w:footnoteReference");
    const notes = await exported(make("chicago"));
    expect(notes.document).toContain("<w:footnoteReference");
    expect(xmlText(notes.footnotes)).toContain("Città");
    // The bibliography closes the thesis with its entry bookmarked.
    expect(notes.document).toContain('w:name="fx_bib_s1"');
  });
});

describe("exportDocx: pictures", () => {
  it("converts pictures Word cannot show to PNG, drops unreadable ones and keeps their captions", async () => {
    const webp = "data:image/webp;base64,UklGRg==";
    const svg = "https://example.org/figura.svg";
    const broken = "data:image/gif;base64,AAAA";
    const thesis = testThesis([
      chapter("c1", "Uno", true, figure("a", "WebP", { src: webp }), figure("b", "SVG", { src: svg }), figure("c", "Rotta", { src: broken })),
    ]);
    const rasterise = vi.fn(async (src: string) => {
      if (src === broken) return null;
      // An SVG without a size of its own reports none.
      return src === svg ? { png: readPng(pngDataUrl(16, 16)), width: 0, height: 0 } : { png: readPng(pngDataUrl(20, 10)), width: 20, height: 10 };
    });
    const { document, all } = await exported(thesis, rasterise);
    expect(rasterise.mock.calls.map(([src]) => src).sort()).toEqual([broken, svg, webp].sort());
    const media = [...all.keys()].filter((path) => path.startsWith("word/media/"));
    expect(media).toHaveLength(2);
    for (const path of media) expect(path).toMatch(/\.png$/);
    const extents = [...document.matchAll(/<wp:extent cx="(\d+)" cy="(\d+)"\/>/g)].map((m) => [Number(m[1]) / 9525, Number(m[2]) / 9525]);
    // The SVG is taken as 800 × 600, the size of pictures without one, at 80% of the text width.
    expect(extents).toEqual([[20, 10], [469, 352]]);
    for (const caption of ["WebP", "SVG", "Rotta"]) expect(xmlText(document)).toContain(`— ${caption}`);
  });

  it("sizes a figure at its width share of the text width, never above its natural size", async () => {
    const wide = pngDataUrl(2000, 1000);
    const small = pngDataUrl(40, 30);
    const thesis = testThesis([chapter("c1", "Uno", true, figure("a", "Larga", { src: wide, width: 50 }), figure("b", "Piccola", { src: small, width: 100 }))]);
    const { document } = await exported(thesis);
    const extents = [...document.matchAll(/<wp:extent cx="(\d+)" cy="(\d+)"\/>/g)].map((m) => [Number(m[1]) / 9525, Number(m[2]) / 9525]);
    // A4 with 3 + 2.5 cm margins: 15.5 cm of text, 585.9 px; half of it for the first.
    expect(extents[0]![0]).toBeCloseTo(293, 0);
    expect(extents[0]![1]).toBeCloseTo(146, 0);
    expect(extents[1]).toEqual([40, 30]);
  });
});

function readPng(dataUrl: string): Uint8Array {
  return Uint8Array.from(atob(dataUrl.split(",")[1]!), (c) => c.charCodeAt(0));
}

describe("exportDocx: contents and properties", () => {
  /** Contents entries as [title, page] from the field's result. */
  const entries = (document: string) =>
    [...document.matchAll(/<w:hyperlink w:history="1" w:anchor="_Toc\d+">(.*?)<\/w:hyperlink>/gs)].map((m) => xmlText(m[1]!).split("\t"));

  it("lists every heading with its estimated page, the page count in the footer, and asks Word to update", async () => {
    const thesis = sampleThesis({}, { footerCenter: "{pagina} / {pagine}" });
    const { document, settings, all } = await exported(thesis);
    expect(entries(document)).toEqual([
      ["1. Introduzione", "3"],
      ["1.1  Domanda di ricerca", "3"],
      ["2. Metodo", "4"],
      ["2.1  Raccolta dei dati", "4"],
      ["2.1.1  Campione", "4"],
      ["Conclusioni", "5"],
      ["Collegamenti", "6"],
      ["Ringraziamenti", "7"],
    ]);
    // The page numbers stand at the right edge of this page's text, not of some other page's.
    expect(document).toMatch(/<w:pStyle w:val="TOC1"\/><w:tabs><w:tab w:val="right" w:pos="8788" w:leader="dot"\/><\/w:tabs>/);
    expect(document).toContain('<w:instrText xml:space="preserve">TOC \\h \\o &quot;1-3&quot;</w:instrText>');
    expect(settings).toContain("<w:updateFields/>");
    const footers = [...all].filter(([path]) => path.startsWith("word/footer")).map(([, xml]) => xmlText(xml as string));
    expect(footers).toContain("\t / 7\t\n");
  });

  it("writes the contents without page numbers when the estimate fails", async () => {
    const bytes = await exportDocx(exportInput(sampleThesis()), {
      rasterise: noRaster,
      estimate: () => {
        throw new Error("boom");
      },
    });
    const { document } = readParts(bytes);
    expect(entries(document)).toHaveLength(8);
    for (const [, page] of entries(document)) expect(page).toBe("");
  });

  it.each([
    [{ author: "", title: "", thesisType: "", university: "", academicYear: "" }, "Folium", "", "", "Tesi senza titolo"],
    [{ university: "Università di Pisa", academicYear: "2024/25" }, "Anna Neri", "Titolo", "Tesi di laurea magistrale · Università di Pisa · 2024/25", "Titolo"],
  ])("document properties from %o", async (meta, creator, title, description, shown) => {
    const { all, document } = await exported(sampleThesis(meta));
    const core = all.get("docProps/core.xml") as string;
    expect(xmlText(/<dc:creator>.*?<\/dc:creator>/s.exec(core)?.[0] ?? "")).toBe(creator);
    expect(xmlText(/<dc:title>.*?<\/dc:title>|<dc:title\/>/s.exec(core)?.[0] ?? "")).toBe(title);
    expect(xmlText(/<dc:description>.*?<\/dc:description>|<dc:description\/>/s.exec(core)?.[0] ?? "")).toBe(description);
    expect(xmlText(sections(document)[0]!)).toContain(shown);
  });
});
