// Images that arrive inside a document (as data addresses) move into the image
// library, where their licence waits to be checked; the figure then points at the
// record. An image that cannot be read stays in its figure as it came.
import { t } from "../../base/i18n";
import { base64ToBytes } from "../../core/bytes";
import type { EditorDoc, EditorNode, ImageRecord } from "../../core/thesisTypes";
import { importImage, type ImageCodec, type NewImage } from "../../editor/images/importImage";

export interface ImageLibrary {
  codec: ImageCodec;
  /** The store's `addImage`: null when the thesis refuses it. */
  add(image: NewImage): ImageRecord | null;
}

const DATA_ADDRESS = /^data:(image\/[a-z0-9.+-]+);base64,([a-z0-9+/=\s]*)$/i;

function imageBytes(src: string): { type: string; bytes: Uint8Array } | null {
  const match = DATA_ADDRESS.exec(src.trim());
  if (!match) return null;
  try {
    return { type: match[1]!.toLowerCase(), bytes: base64ToBytes(match[2]!.replace(/\s+/g, "")) };
  } catch {
    return null;
  }
}

async function intoLibrary(figure: EditorNode, library: ImageLibrary): Promise<EditorNode> {
  const attrs = figure.attrs ?? {};
  const data = typeof attrs.src === "string" && !attrs.imageId ? imageBytes(attrs.src) : null;
  if (!data) return figure;
  const caption = typeof attrs.caption === "string" ? attrs.caption.trim() : "";
  const name = caption || t("Immagine importata");
  try {
    const fields = await importImage({ name, bytes: data.bytes, type: data.type }, library.codec, name);
    // The caption is the name as written, full stops and all.
    const record = library.add({ ...fields, name });
    if (!record) return figure;
    return { ...figure, attrs: { ...attrs, imageId: record.id, src: null } };
  } catch {
    return figure;
  }
}

async function walk(node: EditorNode, library: ImageLibrary): Promise<EditorNode> {
  if (node.type === "figure") return intoLibrary(node, library);
  if (!node.content) return node;
  const content: EditorNode[] = [];
  let changed = false;
  for (const child of node.content) {
    const next = await walk(child, library);
    changed ||= next !== child;
    content.push(next);
  }
  return changed ? { ...node, content } : node;
}

/** One image at a time, so a document full of photos never holds them all decoded at once. */
export async function moveFiguresToLibrary(doc: EditorDoc, library: ImageLibrary): Promise<EditorDoc> {
  return (await walk(doc, library)) as EditorDoc;
}
