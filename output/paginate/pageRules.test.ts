import { describe, expect, it } from "vitest";
import { pageCss } from "../print/pageCss";
import { testThesis } from "../print/printTestKit";
import { lengthPx, pageMarginsPx, pageSizePx, parseContent, parsePagedSheet, resolvePage } from "./pageRules";

const sheet = parsePagedSheet(pageCss(testThesis([], { title: "T;{x}" }, { mirrored: true, headerRight: "{capitolo}", footerCenter: "{pagina} / {pagine}" })));

describe("the paged sheet", () => {
  it("keeps @page rules for the paginator and everything else for the browser", () => {
    expect(sheet.pages.map((p) => `${p.name}:${p.pseudo}`)).toEqual([":", ":right", ":left", "front:", "chapter:first"]);
    expect(sheet.screenCss).not.toContain("@page");
    expect(sheet.screenCss).toContain(".fx-running { string-set: chapter content(text); }");
    expect(sheet.rules.find((r) => r.selector === ".fx-fn")?.declarations.float).toBe("footnote");
  });

  it.each([
    [{ name: "chapter", side: "right", first: false }, '"T;{x}"', "string(chapter)", "counter(page) \" / \" counter(pages)", "2.5cm"],
    [{ name: "chapter", side: "left", first: false }, "string(chapter)", '"T;{x}"', "counter(page) \" / \" counter(pages)", "3cm"],
    [{ name: "chapter", side: "left", first: true }, "none", "none", "counter(page) \" / \" counter(pages)", "3cm"],
    [{ name: "front", side: "right", first: true }, "none", "none", "none", "2.5cm"],
  ] as const)("resolves %o", (page, topLeft, topRight, bottomCenter, marginRight) => {
    const resolved = resolvePage(sheet.pages, page);
    expect(resolved.boxes["top-left"].content).toBe(topLeft);
    expect(resolved.boxes["top-right"].content).toBe(topRight);
    expect(resolved.boxes["bottom-center"].content).toBe(bottomCenter);
    expect(resolved.boxes["top-left"]["font-size"]).toBe("9pt");
    expect(resolved.declarations["margin-right"]).toBe(marginRight);
  });

  it("reads content values into parts", () => {
    expect(parseContent('"Pag. " counter(page) " di \\"x\\" \\3c /style\\3e " counter(pages) string(chapter)')).toEqual([
      { kind: "text", text: "Pag. " },
      { kind: "counter", name: "page" },
      { kind: "text", text: ' di "x" </style>' },
      { kind: "counter", name: "pages" },
      { kind: "string", name: "chapter" },
    ]);
    expect(parseContent('", p. " target-counter(attr(data-href), page)')).toEqual([
      { kind: "text", text: ", p. " },
      { kind: "target-counter", attr: "data-href" },
    ]);
    expect(parseContent("none")).toBeNull();
  });

  it("measures pages and margins in CSS pixels", () => {
    expect(lengthPx("2.54cm")).toBeCloseTo(96);
    expect(lengthPx("72pt")).toBeCloseTo(96);
    expect(pageSizePx("A4").width).toBeCloseTo(793.7, 1);
    expect(pageSizePx("176mm 250mm").height).toBeCloseTo(944.9, 1);
    expect(pageSizePx("letter")).toEqual({ width: 816, height: 1056 });
    expect(pageMarginsPx({ margin: "1in 2in 3in 4in", "margin-left": "0.5in" })).toEqual([96, 192, 288, 48]);
  });
});
