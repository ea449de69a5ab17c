// Plain text as HTML paragraphs: blank lines part paragraphs, single line breaks stay.
import { escapeText } from "../print/markup";

export function plainTextToHtml(text: string): string {
  return text
    .split(/\r?\n\s*\n/)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== "")
    .map((piece) => `<p>${piece.split(/\r?\n/).map(escapeText).join("<br>")}</p>`)
    .join("");
}
