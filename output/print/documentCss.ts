// The style sheet of the text, shared by the printed thesis, the web page and
// the eBook: the same typography wherever the thesis is read.
import type { Thesis } from "../../core/thesisTypes";
import { fontChoice } from "../fontChoice";
import { isRightToLeftLang } from "./direction";

const RULES: ReadonlyArray<readonly [string, string]> = [
  [".fx-doc p", "margin: 0 0 0.6em; text-align: justify; orphans: 2; widows: 2;"],
  [".fx-doc a", "color: inherit;"],
  [".fx-doc blockquote", "margin: 1em 2em; font-size: 0.92em; line-height: 1.35;"],
  [".fx-doc ul, .fx-doc ol", "margin: 0 0 0.8em; padding-inline-start: 1.6em;"],
  [".fx-doc hr", "border: 0; border-top: 0.5pt solid #999; margin: 1.4em 25%;"],
  [".fx-doc h2, .fx-doc h3", "font-family: inherit; break-after: avoid; page-break-after: avoid; line-height: 1.3;"],
  [".fx-doc h2", "font-size: 1.25em; margin: 1.6em 0 0.6em;"],
  [".fx-doc h3", "font-size: 1.08em; margin: 1.3em 0 0.5em; font-style: italic; font-weight: 600;"],
  [".fx-num", "margin-right: 0.35em;"],
  [".fx-figure", "margin: 1.4em auto; break-inside: avoid; page-break-inside: avoid; text-align: center;"],
  [".fx-figure img", "max-width: 100%; height: auto; display: block; margin: 0 auto;"],
  [".fx-figure figcaption", "font-size: 0.85em; line-height: 1.35; margin-top: 0.5em; text-align: center;"],
  [".fx-fig-label", "font-weight: 600;"],
  [".fx-pdfpage", "margin: 1.6em auto; text-align: center; break-inside: avoid; page-break-inside: avoid;"],
  [".fx-pdfpage img", "max-width: 100%; height: auto; display: block; margin: 0 auto; border: 0.5pt solid #bbb;"],
  [".fx-pdf-note", "font-size: 0.72em; line-height: 1.3; margin-top: 0.5em; color: #555; text-align: center; font-style: italic;"],
  [".fx-credit", "color: #555;"],
  [".fx-xref", "text-decoration: none;"],
  [".fx-xref-broken", "color: #b91c1c;"],
  [".fx-title-page", "text-align: center; display: flex; flex-direction: column;"],
  [".fx-uni", "font-size: 1.5em; font-variant: small-caps; letter-spacing: 0.04em;"],
  [".fx-dept", "font-size: 1.1em; margin-top: 0.4em;"],
  [".fx-degree", "margin-top: 0.4em; font-style: italic;"],
  [".fx-main-title", "margin: auto 0; padding: 3em 0;"],
  [".fx-type", "text-transform: uppercase; letter-spacing: 0.12em; font-size: 0.85em; margin-bottom: 1.4em;"],
  [".fx-thesis-title", "font-size: 2em; line-height: 1.2; margin: 0; font-weight: 700;"],
  [".fx-subtitle", "font-size: 1.2em; font-style: italic; margin-top: 0.6em;"],
  [".fx-people", "display: flex; justify-content: space-between; text-align: start; gap: 2em; margin-bottom: 3em;"],
  [".fx-people > div", "display: flex; flex-direction: column;"],
  [".fx-candidate", "text-align: end;"],
  [".fx-role", "display: block; font-size: 0.85em; font-style: italic; margin-bottom: 0.2em;"],
  [".fx-role-co", "margin-top: 1em;"],
  [".fx-matricola", "font-size: 0.85em; margin-top: 0.2em;"],
  [".fx-year", "padding-top: 1em; border-top: 0.5pt solid #999;"],
  [".fx-dedication", "text-align: right; font-style: italic; padding-top: 30%;"],
  [".fx-dedication p", "text-align: right;"],
  [".fx-front-title", "font-size: 1.8em; margin: 0 0 1.2em; font-weight: 700;"],
  [".fx-toc ol", "list-style: none; padding: 0; margin: 0;"],
  [".fx-toc li", "margin: 0;"],
  [".fx-toc a", "display: flex; gap: 0.6em; text-decoration: none; align-items: baseline;"],
  [".fx-toc-l1", "font-weight: 600; margin-top: 0.8em !important;"],
  [".fx-toc-l2", "padding-inline-start: 1.6em;"],
  [".fx-toc-l3", "padding-inline-start: 3.4em; font-size: 0.95em;"],
  [".fx-toc-num", "min-width: 1.8em;"],
  [".fx-toc-title", "flex: 1;"],
  [".fx-chapter-head", "margin: 0 0 2.2em;"],
  [".fx-chapter-kicker", "font-size: 0.9em; text-transform: uppercase; letter-spacing: 0.14em; margin-bottom: 0.6em;"],
  [".fx-chapter-title", "font-size: 1.9em; line-height: 1.2; margin: 0; font-weight: 700;"],
  [".fx-running", "font-size: 0; line-height: 0; height: 0; overflow: hidden; margin: 0;"],
  [".fx-video-link", "font-style: italic;"],
  [".fx-fn-call", "font-size: 0.7em; line-height: 0; vertical-align: super;"],
  [".fx-fn-call a", "text-decoration: none;"],
  [".fx-bib-list", "list-style: none; padding: 0; margin: 0;"],
  [".fx-bib-list li", "padding-inline-start: 1.5em; text-indent: -1.5em; margin-bottom: 0.55em; line-height: 1.4; text-align: start;"],
  [".fx-notes", "font-size: 0.85em; line-height: 1.4; margin: 2.4em 0 0; padding: 1em 0 0 1.6em; border-top: 0.5pt solid #999;"],
  [".fx-notes li", "margin-bottom: 0.35em;"],
  [".fx-fn-back", "text-decoration: none; margin-inline-start: 0.2em;"],
  [".fx-qr-call", "font-size: 0.62em; vertical-align: super; line-height: 0; white-space: nowrap; margin-inline-start: 0.08em; letter-spacing: 0.02em;"],
  [".fx-qr-glyph", "display: inline-block; width: 0.95em; height: 0.95em; vertical-align: -0.12em; margin-right: 0.12em;"],
  [".fx-qr-appendix .fx-qr-intro", "font-style: italic; margin-bottom: 1.4em;"],
  [".fx-qr-grid", "display: grid; grid-template-columns: repeat(3, 1fr); gap: 1.1em 1.4em;"],
  [".fx-qr-card", "display: flex; flex-direction: column; align-items: center; text-align: center; gap: 0.4em; padding: 0.9em 0.6em 0.7em; border: 0.5pt solid currentColor; border-color: rgba(0,0,0,.18); border-radius: 0.6em; break-inside: avoid; font-size: 0.85em; line-height: 1.3;"],
  [".fx-qr-card .fx-qr-svg", "width: 2.9cm; height: 2.9cm;"],
  [".fx-qr-card b", "display: block; letter-spacing: 0.06em; font-variant: small-caps;"],
  [".fx-qr-card span", "display: block; font-style: italic;"],
  [".fx-qr-card small", "display: block; font-size: 0.82em; opacity: 0.7; word-break: break-all;"],
];

const num = (value: unknown, fallback: number) => (typeof value === "number" && Number.isFinite(value) && value > 0 ? value : fallback);

export function documentCss(thesis: Pick<Thesis, "meta">): string {
  const { meta } = thesis;
  const lang = meta.docLang || meta.languages.primary;
  const head =
    (isRightToLeftLang(lang) ? ".fx-doc { direction: rtl; }\n" : "") +
    `.fx-doc { font-family: ${fontChoice(meta.font).stack}; font-size: ${num(meta.fontSize, 12)}pt; line-height: ${num(meta.lineHeight, 1.5)}; color: #111; hyphens: auto; }\n`;
  return head + RULES.map(([selector, declarations]) => `${selector} { ${declarations} }`).join("\n") + "\n";
}
