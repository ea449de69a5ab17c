// The paged-media style sheet: page size and margins, running headers and
// footers, named pages for the front matter and chapter openings, footnotes
// and QR boxes at the foot of the page, and page numbers in the contents and
// cross-references. The paginator's own elements are the `fxp-` classes.
import { documentLabel } from "../../core/labels";
import type { Thesis } from "../../core/thesisTypes";
import { fontChoice } from "../fontChoice";
import { paperSize } from "../paperSize";
import { isRightToLeftLang, xrefSeparator } from "./direction";
import { exportPalette } from "./exportPalette";
import { headerFooterContent } from "./headerFooter";
import { cssString } from "./markup";

/** The paginator's elements, named here so the sheet and the paginator agree. */
export const PAGINATOR_CLASSES = {
  page: "fxp-page",
  area: "fxp-area",
  margin: "fxp-margin",
  footnotes: "fxp-footnotes",
  footnote: "fxp-footnote",
} as const;

const BOXES = ["top-left", "top-center", "top-right", "bottom-left", "bottom-center", "bottom-right"] as const;

const cm = (value: unknown, fallback: number) => {
  const n = typeof value === "number" && Number.isFinite(value) && value >= 0 ? value : fallback;
  return Math.round(n * 1000) / 1000;
};

type PageThesis = Pick<Thesis, "meta" | "layout">;

function templates(thesis: PageThesis, swap: boolean): string {
  const l = thesis.layout;
  const c = (template: string) => headerFooterContent(template, thesis);
  const contents = swap
    ? [l.headerRight, l.headerCenter, l.headerLeft, l.footerRight, l.footerCenter, l.footerLeft]
    : [l.headerLeft, l.headerCenter, l.headerRight, l.footerLeft, l.footerCenter, l.footerRight];
  return BOXES.map((box, i) => `  @${box} { content: ${c(contents[i]!)}; }`).join("\n");
}

export function pageCss(thesis: PageThesis): string {
  const { meta, layout } = thesis;
  const paper = paperSize(layout.paper);
  const top = cm(layout.marginTop, 2.5);
  const bottom = cm(layout.marginBottom, 2.5);
  const inner = cm(layout.marginInner, 3);
  const outer = cm(layout.marginOuter, 2.5);
  const lang = meta.docLang || meta.languages.primary;
  const stack = fontChoice(meta.font).stack;
  const size = typeof meta.fontSize === "number" && meta.fontSize > 0 ? meta.fontSize : 12;
  const { page, margin, footnotes, footnote } = PAGINATOR_CLASSES;
  const usable = (less: number) => Math.round((paper.heightCm - top - bottom - less) * 1000) / 1000;
  const out: string[] = [];

  if (isRightToLeftLang(lang)) out.push(`.${footnotes}, .${footnote} { direction: rtl; text-align: start; }`);
  out.push(
    `@page {\n  size: ${paper.rule};\n  margin: ${top}cm ${outer}cm ${bottom}cm ${inner}cm;\n` +
      BOXES.map((box) => `  @${box} { font-size: 9pt; }`).join("\n") +
      "\n}",
  );
  out.push(`@page :right {\n  margin-left: ${inner}cm;\n  margin-right: ${outer}cm;\n${templates(thesis, false)}\n}`);
  out.push(
    layout.mirrored
      ? `@page :left {\n  margin-left: ${outer}cm;\n  margin-right: ${inner}cm;\n${templates(thesis, true)}\n}`
      : `@page :left {\n  margin-left: ${inner}cm;\n  margin-right: ${outer}cm;\n${templates(thesis, false)}\n}`,
  );
  out.push(`@page front {\n${BOXES.map((box) => `  @${box} { content: none; }`).join("\n")}\n}`);
  if (layout.hideOnChapterStart) {
    out.push(`@page chapter:first {\n${BOXES.slice(0, 3).map((box) => `  @${box} { content: none; }`).join("\n")}\n}`);
  }
  out.push(`.${margin} { font-family: ${stack}; }`);
  out.push(`.${footnotes}, .${footnote} { font-family: ${stack}; font-size: ${size}pt; color: #111; }`);
  out.push(".fx-title-page, .fx-dedication, .fx-toc, .fx-ack-start { page: front; break-after: page; }");
  out.push(`.fx-title-page { min-height: ${usable(0.6)}cm; }`);
  out.push(".fx-chapter { page: chapter; break-before: page; }");
  out.push(".fx-ack-end, .fx-bib { page: chapter; }");
  out.push(".fx-ack, .fx-bib, .fx-qr-appendix { break-before: page; }");
  out.push(
    `.fx-pdfpage { break-before: page; break-after: page; height: ${usable(0.4)}cm; margin: 0 auto; display: flex; flex-direction: column; justify-content: center; align-items: center; }`,
  );
  out.push(".fx-pdfpage img { max-width: 100%; max-height: calc(100% - 2.2em); width: auto; height: auto; object-fit: contain; }");
  out.push(
    ".fx-qr { float: footnote; footnote-display: block; footnote-policy: line; display: flex; flex-wrap: wrap; gap: 0.5em 1.6em; padding: 0.3em 0 0.15em; }",
  );
  out.push(".fx-qr::footnote-call, .fx-qr::footnote-marker { content: none; }");
  out.push(".fx-qr-box { display: flex; gap: 0.6em; width: calc(50% - 0.8em); font-size: 0.78em; line-height: 1.28; break-inside: avoid; }");
  out.push(".fx-qr-box .fx-qr-svg { width: 1.6cm; height: 1.6cm; flex: none; }");
  out.push(".fx-qr-cap b { font-variant: small-caps; font-weight: 600; letter-spacing: 0.06em; }");
  out.push(".fx-qr-url { opacity: 0.72; font-size: 0.92em; }");
  out.push(
    ".fx-fn { float: footnote; footnote-policy: line; font-size: 0.8em; line-height: 1.3; text-align: justify; text-indent: 0; font-style: normal; font-weight: normal; }",
  );
  out.push(".fx-fn::footnote-call, .fx-fn::footnote-marker { content: none; }");
  out.push(".fx-fn-num { font-size: 0.8em; vertical-align: super; line-height: 0; }");
  out.push(`.${footnotes} { border-top: 0.5pt solid #999; padding-top: 4pt; margin-top: 10pt; }`);
  out.push(".fx-running { string-set: chapter content(text); }");
  out.push(".fx-toc-page { margin-inline-start: auto; padding-inline-start: 0.6em; }");
  out.push(".fx-toc-page::before { content: target-counter(attr(data-href), page); }");
  const separator = cssString(`${xrefSeparator(lang)}${documentLabel(lang, "page")} `);
  out.push(`.fx-xref-page::before { content: ${separator} target-counter(attr(data-href), page); }`);
  out.push('.fx-doc a[href^="http"] { text-decoration: none; }');

  const palette = exportPalette(layout);
  if (palette) {
    out.push(`@page { background: ${palette.bg}; }`);
    out.push(`.${page} { background: ${palette.bg}; print-color-adjust: exact; -webkit-print-color-adjust: exact; }`);
    out.push(`.fx-doc, .${margin}, .${footnotes}, .${footnote} { color: ${palette.text}; }`);
    out.push(`.fx-credit, .fx-chapter-kicker { color: ${palette.muted}; }`);
    out.push(`.fx-year, .fx-doc hr, .${footnotes} { border-top-color: ${palette.line}; }`);
  }
  return out.join("\n") + "\n";
}
