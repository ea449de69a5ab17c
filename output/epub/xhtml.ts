// The HTML builder writes HTML; an e-book's text must be well-formed XHTML.
// Only tags are touched: everything between them is escaped text already.

const VOID = /^<(br|hr|img|meta|link|source|wbr|col|input)\b([\s\S]*?)\s*\/?>$/;

function xhtmlTag(tag: string): string {
  if (tag.startsWith("</")) return tag;
  let out = tag.replace(/\sloading="[^"]*"/g, "").replace(/\sallowfullscreen(?=[\s>/])(?!=)/g, ' allowfullscreen="allowfullscreen"');
  const m = VOID.exec(out);
  if (m) out = `<${m[1]}${m[2]}/>`;
  return out;
}

export function toXhtml(html: string): string {
  return html.replace(/&nbsp;/g, "&#160;").replace(/<\/?[a-zA-Z][^>]*>/g, xhtmlTag);
}

/**
 * Links to places the document does not have (a citation of a deleted source
 * points at a bibliography entry that is not printed) lose their target: a
 * reader would jump nowhere, and a validator refuses the book.
 */
export function dropDanglingLinks(html: string): string {
  const ids = new Set<string>();
  for (const m of html.matchAll(/\sid="([^"]*)"/g)) ids.add(m[1]!);
  return html.replace(/<a\b[^>]*>/g, (tag) => tag.replace(/\shref="#([^"]*)"/, (attr, id: string) => (ids.has(id) ? attr : "")));
}
