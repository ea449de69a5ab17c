// The thesis as an EPUB 3 e-book: the HTML builder's web rendition as one
// XHTML text, its pictures as files, and the reader's table of contents.
import { documentLabel } from "../../core/labels";
import { bibliographyTitle, buildBibliography } from "../../citations/styles";
import { youtubePageAddress } from "../../editor/schema/youtubeAddress";
import { isRightToLeftLang } from "../print/direction";
import { escapeText, shortAddress } from "../print/markup";
import { renderThesisHtml } from "../print/renderThesis";
import { documentTitle, exportContext } from "../export/exportContext";
import type { ExportInput } from "../export/fileFormats";
import { xmlChars } from "../export/xmlText";
import { zipPackage } from "../export/zipPackage";
import { CONTAINER_XML, contentOpf, contentXhtml, navXhtml, styleCss, type TextDirection } from "./epubParts";
import { packImages } from "./packImages";
import { dropDanglingLinks, toXhtml } from "./xhtml";

export interface EpubEnv {
  now: () => number;
  uuid: () => string;
}

const SYSTEM_ENV: EpubEnv = { now: () => Date.now(), uuid: () => crypto.randomUUID() };

// The picture types every EPUB 3 reader has to show.
const READER_IMAGES: ReadonlySet<string> = new Set(["image/png", "image/jpeg", "image/gif", "image/svg+xml"]);

/**
 * Embedded players become the link the printed thesis shows: a book may not
 * load a page from the web, and a validator refuses one that tries.
 */
function videosAsLinks(html: string, lang: string): string {
  const label = escapeText(documentLabel(lang, "video"));
  return html.replace(/<div class="fx-video"><iframe src="([^"]*)"[^>]*><\/iframe><\/div>/g, (_, embed: string) => {
    const page = youtubePageAddress(embed.replace(/&amp;/g, "&"));
    if (page === null) return "";
    return `<p class="fx-video-link">▶ ${label}: <a href="${escapeText(page.src)}">${escapeText(shortAddress(page.src, 70))}</a></p>`;
  });
}

export async function exportEpub(input: ExportInput, env: EpubEnv = SYSTEM_ENV): Promise<Uint8Array> {
  const ctx = exportContext(input, "web");
  const dir: TextDirection = isRightToLeftLang(ctx.lang) ? "rtl" : "ltr";
  const html = renderThesisHtml(ctx, { toc: false, tocPages: false }).replace(/^<div class="fx-doc"[^>]*>/, "").replace(/<\/div>$/, "");
  const packed = packImages(videosAsLinks(html, ctx.lang), { folder: "images", accepted: READER_IMAGES });
  const body = dropDanglingLinks(toXhtml(xmlChars(packed.html)));
  const bibliography = buildBibliography(ctx.thesis, ctx.notes).length > 0 ? bibliographyTitle(ctx.thesis) : null;
  const now = env.now();
  return zipPackage(
    "application/epub+zip",
    [
      { path: "META-INF/container.xml", data: CONTAINER_XML },
      { path: "OEBPS/content.opf", data: contentOpf({ ctx, dir, images: packed.images, uuid: env.uuid(), now }) },
      { path: "OEBPS/nav.xhtml", data: navXhtml(ctx, dir, bibliography) },
      { path: "OEBPS/content.xhtml", data: contentXhtml(body, documentTitle(ctx.thesis.meta), ctx.lang, dir) },
      { path: "OEBPS/style.css", data: styleCss(ctx.thesis) },
      ...packed.images.map((img) => ({ path: `OEBPS/images/${img.name}`, data: img.bytes })),
    ],
    now,
  );
}
