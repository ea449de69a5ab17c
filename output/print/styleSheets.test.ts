import { describe, expect, it } from "vitest";
import { documentCss } from "./documentCss";
import { exportFileName } from "./exportFileName";
import { exportPalette } from "./exportPalette";
import { headerFooterContent } from "./headerFooter";
import { pageCss } from "./pageCss";
import { testThesis } from "./printTestKit";
import { qrModules, qrSvg } from "./qrSvg";

const thesis = testThesis([], { title: "Mobilità", author: 'Anna "A" Neri', university: "Uni </style>", academicYear: "2025/26" });

describe("headerFooterContent", () => {
  it.each([
    ["", "none"],
    ["   ", "none"],
    ["{titolo}", '"Mobilità"'],
    ["Pag. {pagina} di {pagine}", '"Pag. " counter(page) " di " counter(pages)'],
    ["{CAPITOLO}", "string(chapter)"],
    ["{autore} – {Università}", '"Anna \\"A\\" Neri" " – " "Uni \\3c /style\\3e "'],
    ["{universita}/{anno}", '"Uni \\3c /style\\3e " "/" "2025/26"'],
    ["{ignoto} x", '"{ignoto}" " x"'],
  ])("%j gives %s", (template, content) => {
    expect(headerFooterContent(template, thesis)).toBe(content);
  });
});

describe("pageCss", () => {
  const rule = (css: string, head: string) => {
    const start = css.indexOf(head + " {");
    return start < 0 ? "" : css.slice(start, css.indexOf("\n}", start) + 2);
  };

  it("sets the paper, the margins and the templates of right pages", () => {
    const css = pageCss(testThesis([], { title: "T" }, { paper: "B5", marginTop: 2, marginBottom: 3, marginInner: 3.5, marginOuter: 1.5 }));
    expect(rule(css, "@page")).toContain("size: 176mm 250mm;\n  margin: 2cm 1.5cm 3cm 3.5cm;");
    expect(rule(css, "@page :right")).toContain('@top-left { content: "T"; }');
    expect(rule(css, "@page :right")).toContain("@top-right { content: string(chapter); }");
    expect(rule(css, "@page :right")).toContain("@bottom-center { content: counter(page); }");
    expect(rule(css, "@page chapter:first")).toContain("@top-left { content: none; }");
    expect(rule(css, "@page chapter:first")).not.toContain("bottom");
    expect(css).toContain(".fx-title-page { min-height: 19.4cm; }");
  });

  it("swaps margins and templates on left pages only when mirrored", () => {
    const plain = rule(pageCss(testThesis([], { title: "T" })), "@page :left");
    expect(plain).toContain("margin-left: 3cm;");
    expect(plain).toContain('@top-left { content: "T"; }');
    const mirrored = rule(pageCss(testThesis([], { title: "T" }, { mirrored: true })), "@page :left");
    expect(mirrored).toContain("margin-left: 2.5cm;\n  margin-right: 3cm;");
    expect(mirrored).toContain("@top-left { content: string(chapter); }");
    expect(mirrored).toContain('@top-right { content: "T"; }');
  });

  it("shows headers on chapter openings when asked, and writes the cross-reference separator of the language", () => {
    expect(pageCss(testThesis([], {}, { hideOnChapterStart: false }))).not.toContain("chapter:first");
    expect(pageCss(thesis)).toContain('.fx-xref-page::before { content: ", p. " target-counter(attr(data-href), page); }');
    const zh = pageCss(testThesis([], { languages: { primary: "zh", secondary: [] } }));
    expect(zh).toContain('content: "，第 " target-counter');
    const ar = pageCss(testThesis([], { languages: { primary: "ar", secondary: [] } }));
    expect(ar.startsWith(".fxp-footnotes, .fxp-footnote { direction: rtl; text-align: start; }")).toBe(true);
    expect(ar).toContain('content: "، ص. " target-counter');
  });

  it("carries the sheet colour only when asked", () => {
    expect(pageCss(testThesis([], {}, { paperMode: "color", paperColor: "#202020" }))).not.toContain("background");
    const dark = pageCss(testThesis([], {}, { paperMode: "color", paperColor: "#202020", paperInExport: true }));
    expect(dark).toContain("@page { background: #202020; }");
    expect(dark).toContain("color: #ECE9E1;");
  });
});

describe("documentCss", () => {
  it("uses the thesis font and turns right to left for those languages", () => {
    const css = documentCss(testThesis([], { font: "lora", fontSize: 11, lineHeight: 1.4 }));
    expect(css).toContain(".fx-doc { font-family: 'Lora Variable', 'Lora', Georgia, serif; font-size: 11pt; line-height: 1.4; color: #111; hyphens: auto; }");
    expect(css).not.toContain("direction: rtl");
    expect(css).toContain(".fx-xref-broken { color: #b91c1c; }");
    expect(documentCss(testThesis([], { languages: { primary: "he", secondary: [] } }))).toMatch(/^\.fx-doc \{ direction: rtl; \}/);
    expect(documentCss(testThesis([], { font: "nope" }))).toContain("font-family: 'Times New Roman'");
  });
});

describe("exportPalette", () => {
  it.each([
    [{ paperInExport: false, paperMode: "color", paperColor: "#000000", paperTemperature: 5000 }, null],
    [{ paperInExport: true, paperMode: "white", paperColor: "#000000", paperTemperature: 5000 }, null],
    [{ paperInExport: true, paperMode: "color", paperColor: "#fff", paperTemperature: 5000 }, null],
    [{ paperInExport: true, paperMode: "color", paperColor: "#zz", paperTemperature: 5000 }, null],
    [{ paperInExport: true, paperMode: "color", paperColor: "#000", paperTemperature: 5000 }, { bg: "#000000", text: "#ECE9E1", dark: true, link: "#9CC3F0" }],
    [{ paperInExport: true, paperMode: "temperature", paperColor: "", paperTemperature: 5000 }, { bg: "#FFF6EF", text: "#111111", dark: false, link: "#1F4E79" }],
  ] as const)("%o gives %o", (layout, expected) => {
    const palette = exportPalette(layout);
    if (expected === null) expect(palette).toBeNull();
    else expect(palette).toMatchObject(expected);
  });
});

describe("exportFileName", () => {
  const named = (title: string, secondary: string[] = []) => testThesis([], { title, languages: { primary: "it", secondary } });
  const own = (lang: string) => ({ en: "English", de: "Deutsch", xx: 'a/b:"c"' })[lang] ?? lang;

  it.each([
    ["Titolo", [], "it", "Titolo.pdf"],
    ["Titolo", ["en"], "en", "Titolo - English.pdf"],
    ['/\\:*?"<>|', [], "it", "Tesi.pdf"],
    ["", [], "it", "Tesi.pdf"],
    ["  Un   titolo:\tlungo.. ", [], "it", "Un titolo lungo.pdf"],
    ["Titolo", ["xx"], "xx", "Titolo - A b c.pdf"],
    ["e\u0301", [], "it", "\u00e9.pdf"],
  ])("%j in %s gives %j", (title, secondary, lang, name) => {
    expect(exportFileName(named(title, secondary), lang, "pdf", own)).toBe(name);
  });

  it("cuts long titles to 120 characters and names the language in its own words", () => {
    expect(exportFileName(named("x".repeat(300)), "it", "pdf")).toBe(`${"x".repeat(120)}.pdf`);
    expect(exportFileName(named("T", ["de"]), "de", "docx")).toBe("T - Deutsch.docx");
  });
});

describe("qrSvg", () => {
  it("draws the code with its quiet zone, rounded modules and finder outlines", () => {
    const { size } = qrModules("https://example.org/");
    const svg = qrSvg("https://example.org/");
    expect(svg).toContain(`viewBox="0 0 ${size + 4} ${size + 4}"`);
    expect(svg).toMatch(/^<svg class="fx-qr-svg" role="img" aria-label="Codice QR"/);
    expect(svg).toContain('fill="currentColor"');
    expect(svg).toContain('<rect x="2.5" y="2.5" width="6" height="6" rx="1.6" fill="none" stroke="currentColor" stroke-width="1"/>');
    expect(svg).toContain('<rect x="4" y="4" width="3" height="3" rx="0.9"/>');
    expect(svg).toContain('rx="0.28"');
    const onWhite = qrSvg("https://example.org/", "#111111", "#FFFFFF", 3);
    expect(onWhite).toContain(`<rect x="0" y="0" width="${size + 6}" height="${size + 6}" rx="2.7" fill="#FFFFFF"/>`);
  });
});
