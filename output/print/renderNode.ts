// Editor nodes as HTML for the printed thesis (`print`) and the web-like exports
// (`web`). Everything from the thesis is text: escaped wherever it lands.
import { documentLabel } from "../../core/labels";
import type { StyledRun } from "../../core/derived";
import type { EditorMark, EditorNode } from "../../core/thesisTypes";
import { imageSrc } from "../../editor/schema/blockAtoms";
import { figureWidth, plainId, positiveInt, textAlign } from "../../editor/schema/attrs";
import { youtubeEmbedUrl } from "../../editor/schema/youtubeAddress";
import { licenseInfo, sourceHost } from "../../editor/images/licences";
import { escapeText, shortAddress, webAddress } from "./markup";
import { linkRunEnds, qrLinkFor, type QrLink } from "./qrRegistry";
import { qrSvg } from "./qrSvg";
import type { RenderContext } from "./renderContext";

const attr = (node: EditorNode, name: string): unknown => node.attrs?.[name];
const str = (node: EditorNode, name: string): string => {
  const value = attr(node, name);
  return typeof value === "string" ? value : "";
};

/** An element id from a node id; ids that could break out of an attribute are dropped. */
export function fxId(id: unknown): string | null {
  const plain = plainId(id);
  return plain === null ? null : `fx-${plain}`;
}

const idAttr = (id: unknown) => {
  const fx = fxId(id);
  return fx === null ? "" : ` id="${fx}"`;
};

export function runsHtml(runs: readonly StyledRun[]): string {
  let out = "";
  for (const run of runs) out += run.i ? `<em>${escapeText(run.t)}</em>` : escapeText(run.t);
  return out;
}

function wrapMark(html: string, mark: EditorMark): string {
  switch (mark.type) {
    case "bold":
      return `<strong>${html}</strong>`;
    case "italic":
      return `<em>${html}</em>`;
    case "underline":
      return `<u>${html}</u>`;
    case "strike":
      return `<s>${html}</s>`;
    case "link": {
      // Only web addresses stay live: anything else (javascript:, file:, mailto
      // typed by mistake) prints as the text it was.
      const url = webAddress(mark.attrs?.href);
      return url === null ? html : `<a href="${escapeText(url)}">${html}</a>`;
    }
    default:
      return html;
  }
}

function textHtml(node: EditorNode): string {
  let html = escapeText(typeof node.text === "string" ? node.text : "");
  for (const mark of node.marks ?? []) html = wrapMark(html, mark);
  return html;
}

const QR_GLYPH =
  '<svg class="fx-qr-glyph" viewBox="0 0 10 10" aria-hidden="true" fill="currentColor">' +
  '<rect x="0" y="0" width="4" height="4" rx="0.8"/><rect x="6" y="0" width="4" height="4" rx="0.8"/>' +
  '<rect x="0" y="6" width="4" height="4" rx="0.8"/><rect x="6" y="6" width="1.8" height="1.8"/><rect x="8.2" y="8.2" width="1.8" height="1.8"/></svg>';

/** The QR colours of the document: dark sheets get black on white, others the text colour. */
export interface QrColours {
  colour: string | null;
  background: string | null;
}

export const NO_QR_BACKGROUND: QrColours = { colour: null, background: null };

/** The call after a link run, and in footer mode the box queued for the paragraph's end. */
function qrCall(ctx: RenderContext, href: string): string {
  if (ctx.mode !== "print") return "";
  const link = qrLinkFor(ctx.qr, href);
  if (link === null) return "";
  if (ctx.qr.mode === "footer" && !ctx.qr.boxed.has(link.url)) {
    ctx.qr.boxed.add(link.url);
    ctx.qr.pending.push(link);
  }
  return `<sup class="fx-qr-call">${QR_GLYPH}${link.n}</sup>`;
}

export function qrBox(link: QrLink, colours: QrColours): string {
  const label = link.label ? `<br>${escapeText(link.label)}` : "";
  return (
    `<span class="fx-qr-box">${qrSvg(link.url, colours.colour, colours.background)}` +
    `<span class="fx-qr-cap"><b>QR ${link.n}</b>${label}<br><span class="fx-qr-url">${escapeText(shortAddress(link.url, 40))}</span></span></span>`
  );
}

/** The boxes queued since the last flush, in one span that floats to the page foot. */
function flushQr(ctx: RenderContext): string {
  if (ctx.qr.pending.length === 0) return "";
  const boxes = ctx.qr.pending.map((link) => qrBox(link, qrColours(ctx))).join("");
  ctx.qr.pending = [];
  return `<span class="fx-qr">${boxes}</span>`;
}

// Set by the document builder from the palette; a context made for one node prints on white.
const coloursByContext = new WeakMap<RenderContext, QrColours>();

export function setQrColours(ctx: RenderContext, colours: QrColours): void {
  coloursByContext.set(ctx, colours);
}

function qrColours(ctx: RenderContext): QrColours {
  return coloursByContext.get(ctx) ?? NO_QR_BACKGROUND;
}

export function renderChildren(node: EditorNode, ctx: RenderContext): string {
  const children = Array.isArray(node.content) ? node.content : [];
  const ends = children.some((c) => c?.type === "text") ? linkRunEnds(children) : null;
  let out = "";
  for (let i = 0; i < children.length; i++) {
    const child = children[i]!;
    if (typeof child !== "object" || child === null) continue;
    out += renderNode(child, ctx);
    const run = ends?.get(i);
    if (run) out += qrCall(ctx, run.href);
  }
  return out;
}

function noteHtml(node: EditorNode, ctx: RenderContext): string {
  const id = plainId(attr(node, "id"));
  const number = id === null ? undefined : ctx.notes.numbers[id];
  if (id !== null && typeof number === "number") {
    if (ctx.mode === "web") return `<sup class="fx-fn-call" id="fnref-${id}"><a href="#fn-${id}">${number}</a></sup>`;
    const entry = ctx.noteById.get(id);
    const text = entry ? runsHtml(entry.text) : escapeText(str(node, "text"));
    return `<sup class="fx-fn-call">${number}</sup><span class="fx-fn"><span class="fx-fn-num">${number}</span> ${text}</span>`;
  }
  const inline = id === null ? undefined : ctx.notes.inline[id];
  if (node.type === "cite" && inline) {
    const source = plainId(attr(node, "sourceId"));
    const href = source === null ? "" : ` href="#bib-${source}"`;
    return `<a class="fx-cite"${href}>${runsHtml(inline)}</a>`;
  }
  return "";
}

function xrefHtml(node: EditorNode, ctx: RenderContext): string {
  const target = plainId(attr(node, "target"));
  const entry = target === null || !Object.hasOwn(ctx.outline.targets, target) ? undefined : ctx.outline.targets[target];
  if (!entry) return `<span class="fx-xref-broken">[${escapeText(documentLabel(ctx.lang, "brokenRef"))}]</span>`;
  const link = `<a class="fx-xref" href="#fx-${target}">${escapeText(entry.label)}</a>`;
  if (ctx.mode !== "print" || entry.kind === "chapter") return link;
  return `${link}<span class="fx-xref-page" data-href="#fx-${target}"></span>`;
}

function creditHtml(ctx: RenderContext, imageId: string): string {
  const image = ctx.images.get(imageId);
  if (!image) return "";
  const info = licenseInfo(image.license);
  if (info.id === "own") return "";
  const parts: string[] = [];
  if (image.author.trim() !== "") parts.push(escapeText(image.author.trim()));
  if (info.id !== "unknown") {
    const short = escapeText(info.short());
    const deed = webAddress(image.licenseUrl) ?? webAddress(info.deed);
    parts.push(deed === null ? short : `<a href="${escapeText(deed)}">${short}</a>`);
  }
  const host = sourceHost(image.sourceUrl);
  if (host) parts.push(`via ${escapeText(host)}`);
  return parts.length === 0 ? "" : ` <span class="fx-credit">(${parts.join(", ")})</span>`;
}

function figureHtml(node: EditorNode, ctx: RenderContext): string {
  const imageId = str(node, "imageId");
  const image = ctx.images.get(imageId);
  const own = imageSrc(attr(node, "src"));
  // A relative `src` is a block id in a translated view, never a picture.
  const src = imageSrc(image?.src) ?? (own !== null && /^[a-z][a-z0-9+.-]*:/i.test(own) ? own : null);
  const caption = str(node, "caption").trim();
  const id = plainId(attr(node, "id"));
  const entry = id !== null && Object.hasOwn(ctx.outline.targets, id) ? ctx.outline.targets[id] : undefined;
  const label = attr(node, "plain") ? "" : (entry?.label ?? documentLabel(ctx.lang, "fig"));
  const img = src === null ? "" : `<img src="${escapeText(src)}" alt="${escapeText(caption)}">`;
  let cap = label ? `<span class="fx-fig-label">${escapeText(label)}</span>` : "";
  if (caption) cap += `${label ? " — " : ""}${escapeText(caption)}`;
  cap += creditHtml(ctx, imageId);
  return (
    `<figure${idAttr(attr(node, "id"))} class="fx-figure" style="width:${figureWidth(attr(node, "width"))}%">` +
    `${img}<figcaption>${cap}</figcaption></figure>`
  );
}

function pdfPageHtml(node: EditorNode, ctx: RenderContext): string {
  const page = positiveInt(attr(node, "page"), 1);
  const attachment = ctx.attachments.get(str(node, "attachmentId"));
  const original = documentLabel(ctx.lang, "attachedOriginal");
  let notice = original;
  let img = "";
  if (attachment) {
    const pageOf = documentLabel(ctx.lang, "pageOf").replace("{i}", String(page)).replace("{n}", String(attachment.pages));
    notice = `${original} · «${attachment.name}» · ${pageOf} · SHA-256 ${attachment.sha256.slice(0, 16)}`;
    const src = imageSrc(attachment.pageImages[page - 1]?.src);
    if (src !== null) img = `<img src="${escapeText(src)}" alt="">`;
  }
  return `<figure${idAttr(attr(node, "id"))} class="fx-pdfpage">${img}<figcaption class="fx-pdf-note">${escapeText(notice)}</figcaption></figure>`;
}

function videoHtml(node: EditorNode, ctx: RenderContext): string {
  const src = str(node, "src");
  const embed = ctx.mode === "web" && src ? youtubeEmbedUrl(src, positiveInt(attr(node, "start"), 0)) : null;
  if (embed !== null) {
    return `<div class="fx-video"><iframe src="${escapeText(embed)}" width="560" height="315" allowfullscreen referrerpolicy="strict-origin-when-cross-origin"></iframe></div>`;
  }
  const url = webAddress(src);
  const shown = escapeText(shortAddress(src, 70));
  const link = url === null ? shown : `<a href="${escapeText(url)}">${shown}</a>${qrCall(ctx, url)}`;
  return `<p class="fx-video-link">▶ ${escapeText(documentLabel(ctx.lang, "video"))}: ${link}${flushQr(ctx)}</p>`;
}

export function renderNode(node: EditorNode, ctx: RenderContext): string {
  switch (node.type) {
    case "text":
      return textHtml(node);
    case "hardBreak":
      return "<br>";
    case "paragraph": {
      const align = textAlign(attr(node, "textAlign"));
      const style = align === null || align === "justify" ? "" : ` style="text-align:${align}"`;
      const inner = renderChildren(node, ctx);
      return `<p${style}>${inner === "" ? "\u00a0" : inner}${flushQr(ctx)}</p>`;
    }
    case "heading": {
      const tag = attr(node, "level") === 3 ? "h3" : "h2";
      const id = plainId(attr(node, "id"));
      const number = id !== null && Object.hasOwn(ctx.outline.targets, id) ? ctx.outline.targets[id]!.number : "";
      const num = number ? `<span class="fx-num">${escapeText(number)}</span> ` : "";
      return `<${tag}${idAttr(id)} class="fx-${tag}">${num}${renderChildren(node, ctx)}${flushQr(ctx)}</${tag}>`;
    }
    case "bulletList":
      return `<ul>${renderChildren(node, ctx)}</ul>`;
    case "orderedList": {
      const start = positiveInt(attr(node, "start"), 1);
      return `<ol${start === 1 ? "" : ` start="${start}"`}>${renderChildren(node, ctx)}</ol>`;
    }
    case "listItem":
      return `<li>${renderChildren(node, ctx)}</li>`;
    case "blockquote":
      return `<blockquote>${renderChildren(node, ctx)}</blockquote>`;
    case "horizontalRule":
      return "<hr>";
    case "anchor":
      return `<span${idAttr(attr(node, "id"))} class="fx-anchor"></span>`;
    case "xref":
      return xrefHtml(node, ctx);
    case "cite":
    case "footnote":
      return noteHtml(node, ctx);
    case "figure":
      return figureHtml(node, ctx);
    case "pdfPage":
      return pdfPageHtml(node, ctx);
    case "youtube":
      return videoHtml(node, ctx);
    default:
      return renderChildren(node, ctx);
  }
}
