// Every text that reaches the printed document comes from the student or from
// outside (titles, captions, note texts, source fields, link addresses): it is
// escaped for element content and attributes alike, both quote characters
// included, so no value can open an attribute or a tag.

const ESCAPES: Readonly<Record<string, string>> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };

export function escapeText(text: string): string {
  return text.replace(/[&<>"']/g, (ch) => ESCAPES[ch]!);
}

/** A CSS string in double quotes; also safe inside a `<style>` element. */
export function cssString(text: string): string {
  // A backslash escape with a space ends every hex escape unambiguously; "<" and
  // ">" are escaped so a value can never spell `</style>` in the sheet.
  const body = text.replace(/[\\"<>\u0000-\u001f\u007f]/g, (ch) => {
    if (ch === "\\" || ch === '"') return `\\${ch}`;
    return `\\${ch.charCodeAt(0).toString(16)} `;
  });
  return `"${body}"`;
}

/** An absolute http(s) address in its normalised form, or null. */
export function webAddress(href: unknown): string | null {
  if (typeof href !== "string" || href.trim() === "") return null;
  let url: URL;
  try {
    url = new URL(href.trim());
  } catch {
    return null;
  }
  return url.protocol === "http:" || url.protocol === "https:" ? url.href : null;
}

/**
 * The host name without "www.", the path unless it is "/", and the query; cut
 * to `limit` characters with "…". An address that does not parse is shown whole.
 */
export function shortAddress(address: string, limit: number): string {
  let text: string;
  try {
    const url = new URL(address);
    text = url.hostname.replace(/^www\./i, "") + (url.pathname === "/" ? "" : url.pathname) + url.search;
  } catch {
    return address;
  }
  const chars = Array.from(text);
  return chars.length > limit ? chars.slice(0, limit - 1).join("") + "…" : text;
}

/** Plain-text blocks (dedication, acknowledgements): a paragraph at every blank line, single breaks kept. */
export function textParagraphs(text: string): string {
  return text
    .replace(/\r\n?/g, "\n")
    .split(/\n[ \t]*\n/)
    .map((block) => block.trim())
    .filter((block) => block !== "")
    .map((block) => `<p>${block.split("\n").map(escapeText).join("<br>")}</p>`)
    .join("");
}
