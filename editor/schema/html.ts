// The HTML form of a chapter, for import and for round trips through HTML. Parsing
// happens in an inert document, so nothing in the input runs or loads.
import { generateHTML, generateJSON } from "@tiptap/core";
import type { EditorDoc } from "../../core/thesisTypes";
import { sanitizeStoredDoc } from "./baseSchema";
import { baseExtensions } from "./extensions";

let extensions: ReturnType<typeof baseExtensions> | null = null;

function base() {
  extensions ??= baseExtensions();
  return extensions;
}

export function docToHtml(doc: EditorDoc): string {
  return generateHTML(sanitizeStoredDoc(doc), base());
}

export function htmlToDoc(html: string): EditorDoc {
  return sanitizeStoredDoc(generateJSON(html, base()));
}
