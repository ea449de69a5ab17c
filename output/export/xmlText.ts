// Text for XML documents (e-book, OpenDocument). Escaping alone is not enough:
// control characters (a vertical tab pasted from a word processor) and broken
// surrogate halves make the whole file unreadable to an XML parser.
import { escapeText } from "../print/markup";

const NOT_XML = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]|[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g;

/** Removes the characters XML 1.0 cannot carry. */
export function xmlChars(text: string): string {
  return text.replace(NOT_XML, "");
}

/** Escaped text that is always well-formed XML content or attribute value. */
export function xmlText(text: string): string {
  return escapeText(xmlChars(text));
}
