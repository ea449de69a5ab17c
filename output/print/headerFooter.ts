// Running-header and footer templates as the value of a margin box's `content`:
// literal text becomes CSS strings, tokens become counters and running strings.
import { templateMetaValue, type MetaFields } from "../../editor/headerTemplate";
import { cssString } from "./markup";

export function headerFooterContent(template: string, thesis: { meta: MetaFields }): string {
  if (template.trim() === "") return "none";
  const parts: string[] = [];
  const token = /\{([^{}]*)\}/g;
  let last = 0;
  for (let m = token.exec(template); m !== null; m = token.exec(template)) {
    if (m.index > last) parts.push(cssString(template.slice(last, m.index)));
    last = m.index + m[0].length;
    const name = m[1]!.toLowerCase();
    if (name === "pagina") parts.push("counter(page)");
    else if (name === "pagine") parts.push("counter(pages)");
    else if (name === "capitolo") parts.push("string(chapter)");
    else parts.push(cssString(templateMetaValue(name, thesis.meta) ?? m[0]));
  }
  if (last < template.length) parts.push(cssString(template.slice(last)));
  return parts.join(" ");
}
