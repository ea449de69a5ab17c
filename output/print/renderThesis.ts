// The whole thesis as one HTML body, in the order a bound thesis has: title
// page, dedication, acknowledgements, contents, chapters, bibliography, links
// appendix, closing acknowledgements.
import { documentLabel } from "../../core/labels";
import type { Chapter, Thesis } from "../../core/thesisTypes";
import { chapterLabel } from "../../editor/chapterLabel";
import { bibliographyTitle, buildBibliography } from "../../citations/styles";
import { exportPalette } from "./exportPalette";
import { escapeText, shortAddress, textParagraphs } from "./markup";
import { qrSvg } from "./qrSvg";
import type { RenderContext } from "./renderContext";
import { renderChildren, runsHtml, setQrColours, type QrColours } from "./renderNode";
import { approvedWatermarkStyle } from "./watermark";

export interface RenderOptions {
  /** Title page, dedication, opening acknowledgements, contents. */
  front?: boolean;
  /** Bibliography, links appendix, closing acknowledgements, appendix chapters. */
  back?: boolean;
  /** The chapters to print; absent means all. */
  chapters?: ReadonlySet<string>;
  toc?: boolean;
  /** Contents entries carry slots for their page numbers. */
  tocPages?: boolean;
}

const has = (text: string) => text.trim() !== "";

function titlePage(ctx: RenderContext): string {
  const { meta } = ctx.thesis;
  const L = (key: Parameters<typeof documentLabel>[1]) => escapeText(documentLabel(ctx.lang, key));
  const e = escapeText;
  let out = '<section class="fx-title-page">';
  if (has(meta.university)) out += `<div class="fx-uni">${e(meta.university)}</div>`;
  if (has(meta.department)) out += `<div class="fx-dept">${e(meta.department)}</div>`;
  if (has(meta.degree)) out += `<div class="fx-degree">${L("degreeIn")} ${e(meta.degree)}</div>`;
  out += '<div class="fx-main-title">';
  if (has(meta.thesisType)) out += `<div class="fx-type">${e(meta.thesisType)}</div>`;
  out += `<h1 class="fx-thesis-title">${has(meta.title) ? e(meta.title) : "Tesi senza titolo"}</h1>`;
  if (has(meta.subtitle)) out += `<div class="fx-subtitle">${e(meta.subtitle)}</div>`;
  out += '</div><div class="fx-people"><div>';
  if (has(meta.supervisor)) out += `<span class="fx-role">${L("supervisor")}</span><span>${e(meta.supervisor)}</span>`;
  if (has(meta.coSupervisor)) out += `<span class="fx-role fx-role-co">${L("coSupervisor")}</span><span>${e(meta.coSupervisor)}</span>`;
  out += '</div><div class="fx-candidate">';
  if (has(meta.author)) out += `<span class="fx-role">${L("candidate")}</span><span>${e(meta.author)}</span>`;
  if (has(meta.studentId)) out += `<span class="fx-matricola">${L("studentId")} ${e(meta.studentId)}</span>`;
  out += "</div></div>";
  if (has(meta.academicYear)) out += `<div class="fx-year">${L("academicYear")} ${e(meta.academicYear)}</div>`;
  return out + "</section>";
}

function acknowledgements(ctx: RenderContext, where: "start" | "end"): string {
  const label = escapeText(documentLabel(ctx.lang, "acknowledgements"));
  return (
    `<section class="fx-ack fx-ack-${where}" id="ringraziamenti"><p class="fx-running">${label}</p>` +
    `<h1 class="fx-front-title">${label}</h1>${textParagraphs(ctx.thesis.meta.acknowledgements)}</section>`
  );
}

interface BackMatter {
  bibliography: boolean;
  links: boolean;
  ackEnd: boolean;
}

function contents(ctx: RenderContext, tocPages: boolean, back: BackMatter): string {
  const entry = (level: number, href: string, num: string, title: string) =>
    `<li class="fx-toc-l${level}"><a href="#${href}">` +
    (num ? `<span class="fx-toc-num">${escapeText(num)}</span>` : "") +
    `<span class="fx-toc-title">${has(title) ? escapeText(title) : "Senza titolo"}</span>` +
    (tocPages ? `<span class="fx-toc-page" data-href="#${href}"></span>` : "") +
    "</a></li>";
  let items = "";
  for (const e of ctx.outline.list) {
    if (e.kind === "chapter") items += entry(1, `fx-${e.id}`, e.number, e.title);
    else if (e.kind === "section" && (e.level === 2 || e.level === 3)) items += entry(e.level, `fx-${e.id}`, e.number, e.title);
  }
  if (back.bibliography) items += entry(1, "bibliografia", "", bibliographyTitle(ctx.thesis));
  if (back.links) items += entry(1, "collegamenti", "", documentLabel(ctx.lang, "links"));
  if (back.ackEnd) items += entry(1, "ringraziamenti", "", documentLabel(ctx.lang, "acknowledgements"));
  const label = escapeText(documentLabel(ctx.lang, "contents"));
  return `<nav class="fx-toc" id="indice"><h1 class="fx-front-title">${label}</h1><ol>${items}</ol></nav>`;
}

function chapterHtml(chapter: Chapter, ctx: RenderContext, first: boolean): string {
  const number = ctx.outline.chapterNumber[chapter.id] ?? "";
  const approved = chapter.approval?.status === "approved";
  const classes = `fx-chapter${first ? " fx-first-chapter" : ""}${approved ? " fx-approved" : ""}`;
  const style = approved ? ` style="${escapeText(approvedWatermarkStyle(ctx.lang))}"` : "";
  const id = escapeText(chapter.id);
  const title = escapeText(chapter.title);
  const kicker = number ? `<div class="fx-chapter-kicker">${escapeText(chapterLabel(ctx.lang, number))}</div>` : "";
  const running = number ? `${escapeText(number)}. ${title}` : title;
  // Each chapter gets its boxes afresh: a reader of chapter 5 should not have to find chapter 2's.
  ctx.qr.boxed.clear();
  ctx.qr.pending = [];
  let out =
    `<section class="${classes}" id="fx-${id}" data-chapter-id="${id}"${style}>` +
    `<header class="fx-chapter-head">${kicker}<p class="fx-running">${running}</p><h1 class="fx-chapter-title">${title}</h1></header>` +
    renderChildren(chapter.content, ctx);
  if (ctx.mode === "web") {
    const notes = ctx.notes.byChapter[chapter.id] ?? [];
    if (notes.length > 0) {
      out += '<ol class="fx-notes">';
      for (const note of notes) {
        const nid = escapeText(note.id);
        out +=
          `<li id="fn-${nid}" value="${note.number}">${runsHtml(note.text)} ` +
          `<a class="fx-fn-back" aria-label="Torna al testo" href="#fnref-${nid}">↩</a></li>`;
      }
      out += "</ol>";
    }
  }
  return out + "</section>";
}

function linksAppendix(ctx: RenderContext, colours: QrColours): string {
  const label = escapeText(documentLabel(ctx.lang, "links"));
  const cards = ctx.qr.links
    .map(
      (link) =>
        `<div class="fx-qr-card">${qrSvg(link.url, colours.colour, colours.background)}<b>QR ${link.n}</b>` +
        (link.label ? `<span>${escapeText(link.label)}</span>` : "") +
        `<small>${escapeText(shortAddress(link.url, 60))}</small></div>`,
    )
    .join("");
  return (
    `<section class="fx-qr-appendix" id="collegamenti"><p class="fx-running">${label}</p><h1 class="fx-front-title">${label}</h1>` +
    `<p class="fx-qr-intro">${escapeText(documentLabel(ctx.lang, "linksIntro"))}</p><div class="fx-qr-grid">${cards}</div></section>`
  );
}

/** Black on white on a dark sheet, so phone cameras still read the codes; otherwise the text colour. */
export function qrColoursFor(thesis: Thesis): QrColours {
  const palette = exportPalette(thesis.layout);
  return palette?.dark ? { colour: "#111111", background: "#FFFFFF" } : { colour: null, background: null };
}

export function renderThesisHtml(ctx: RenderContext, options: RenderOptions = {}): string {
  const { front = true, back = true, chapters, toc = true, tocPages = false } = options;
  const { thesis } = ctx;
  const meta = thesis.meta;
  const colours = qrColoursFor(thesis);
  setQrColours(ctx, colours);
  const bibliography = buildBibliography(thesis, ctx.notes);
  const matter: BackMatter = {
    bibliography: bibliography.length > 0,
    links: ctx.mode === "print" && ctx.qr.mode === "appendix" && ctx.qr.links.length > 0,
    ackEnd: meta.acknowledgementsPosition !== "start" && has(meta.acknowledgements),
  };
  let body = "";
  if (front) {
    body += titlePage(ctx);
    if (has(meta.dedication)) body += `<section class="fx-dedication">${textParagraphs(meta.dedication)}</section>`;
    if (meta.acknowledgementsPosition === "start" && has(meta.acknowledgements)) body += acknowledgements(ctx, "start");
    if (toc) body += contents(ctx, tocPages, matter);
  }
  let first = true;
  for (const chapter of thesis.chapters) {
    const appendix = ctx.appendixIds.has(chapter.id);
    // Appendices belong to the back matter, whichever chapters were picked.
    const chosen = appendix ? back : chapters === undefined || chapters.has(chapter.id);
    if (!chosen) continue;
    body += chapterHtml(chapter, ctx, first);
    first = false;
  }
  if (back) {
    if (matter.bibliography) {
      const title = escapeText(bibliographyTitle(thesis));
      const items = bibliography.map((item) => `<li id="bib-${escapeText(item.source.id)}">${runsHtml(item.runs)}</li>`).join("");
      body += `<section class="fx-bib" id="bibliografia"><p class="fx-running">${title}</p><h1 class="fx-front-title">${title}</h1><ul class="fx-bib-list">${items}</ul></section>`;
    }
    if (matter.links) body += linksAppendix(ctx, colours);
    if (matter.ackEnd) body += acknowledgements(ctx, "end");
  }
  return `<div class="fx-doc" lang="${escapeText(ctx.lang)}">${body}</div>`;
}
