// The thesis as a single web page ready to publish: the HTML builder's web
// rendition in a reading column, a side bar with the contents, pictures
// embedded, videos as players. One file, nothing else to upload.
import { WEB_FONT_CSS_BASE_URL, WEB_FONT_FILES_BASE_URL } from "../../core/config";
import { documentLabel } from "../../core/labels";
import { bibliographyTitle, buildBibliography } from "../../citations/styles";
import { fontChoice } from "../fontChoice";
import { isRightToLeftLang } from "../print/direction";
import { documentCss } from "../print/documentCss";
import { exportPalette } from "../print/exportPalette";
import { escapeText as e } from "../print/markup";
import type { RenderContext } from "../print/renderContext";
import { renderThesisHtml } from "../print/renderThesis";
import { documentDescription, documentTitle, exportContext } from "../export/exportContext";
import type { ExportInput } from "../export/fileFormats";
import { webPageCss } from "./webPageCss";
import { WEB_PAGE_SCRIPT } from "./webPageScript";

const has = (text: string) => text.trim() !== "";

function head(ctx: RenderContext): string {
  const meta = ctx.thesis.meta;
  const author = meta.author.trim();
  const title = documentTitle(meta) + (author ? ` — ${author}` : "");
  const family = fontChoice(meta.font).webFamily;
  const fonts =
    family === null
      ? ""
      : `<link rel="preconnect" href="${WEB_FONT_CSS_BASE_URL}">\n<link rel="preconnect" href="${WEB_FONT_FILES_BASE_URL}" crossorigin>\n` +
        `<link rel="stylesheet" href="${e(`${WEB_FONT_CSS_BASE_URL}/css2?family=${family}&display=swap`)}">\n`;
  // The style sheet is thesis-independent except for colours and the font stack,
  // which come from fixed tables: no thesis text reaches it.
  const css = documentCss(ctx.thesis) + webPageCss(exportPalette(ctx.thesis.layout));
  return (
    '<head>\n<meta charset="utf-8">\n<meta name="viewport" content="width=device-width, initial-scale=1">\n' +
    `<title>${e(title)}</title>\n` +
    (author ? `<meta name="author" content="${e(author)}">\n` : "") +
    `<meta name="description" content="${e(documentDescription(meta))}">\n<meta name="generator" content="Folium">\n` +
    fonts +
    `<style>\n${css}</style>\n</head>\n`
  );
}

function sideBar(ctx: RenderContext): string {
  const meta = ctx.thesis.meta;
  const entry = (level: number, href: string, number: string, title: string) =>
    `<li class="l${level}"><a href="#${href}">${number ? `<span>${e(number)}</span> ` : ""}${e(has(title) ? title : "Senza titolo")}</a></li>`;
  let items = "";
  for (const item of ctx.outline.list) {
    if (item.kind === "chapter") items += entry(1, `fx-${item.id}`, item.number, item.title);
    else if (item.kind === "section" && item.level === 2) items += entry(2, `fx-${item.id}`, item.number, item.title);
  }
  if (buildBibliography(ctx.thesis, ctx.notes).length > 0) items += entry(1, "bibliografia", "", bibliographyTitle(ctx.thesis));
  return (
    `<aside class="side" id="side"><h2>${e(documentTitle(meta))}</h2>` +
    (has(meta.author) ? `<p class="by">${e(meta.author.trim())}</p>` : "") +
    `<nav><ul>${items}</ul></nav></aside>\n`
  );
}

function colophon(ctx: RenderContext): string {
  const meta = ctx.thesis.meta;
  // Only the parts the thesis has, so a page without an author does not open on a separator.
  const parts = [meta.author.trim(), meta.university.trim(), has(meta.academicYear) ? `A.A. ${meta.academicYear.trim()}` : ""].filter((part) => part !== "");
  return `<p class="colophon">${e(parts.join(" · "))}</p>`;
}

export function webPageHtml(ctx: RenderContext): string {
  const dir = isRightToLeftLang(ctx.lang) ? "rtl" : "ltr";
  const contents = e(documentLabel(ctx.lang, "contents"));
  const body = renderThesisHtml(ctx, { toc: false, tocPages: false })
    .replace(/^<div class="fx-doc"[^>]*>/, "")
    .replace(/<\/div>$/, "")
    // Players load only when scrolled to, and say what they are to screen readers.
    .replace(/<iframe /g, '<iframe title="Video" loading="lazy" ');
  return (
    `<!DOCTYPE html>\n<html lang="${e(ctx.lang)}" dir="${dir}">\n` +
    head(ctx) +
    "<body>\n" +
    `<button class="menu" type="button" aria-label="${contents}" aria-controls="side" aria-expanded="false">☰ ${contents}</button>\n` +
    '<div class="layout">\n' +
    sideBar(ctx) +
    `<main class="fx-doc" lang="${e(ctx.lang)}">${body}${colophon(ctx)}</main>\n</div>\n` +
    `<script>\n${WEB_PAGE_SCRIPT}\n</script>\n</body>\n</html>\n`
  );
}

export async function exportWebPage(input: ExportInput): Promise<string> {
  return webPageHtml(exportContext(input, "web"));
}
