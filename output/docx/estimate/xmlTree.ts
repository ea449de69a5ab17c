// A small reader for the XML parts of a Word file, which the export itself
// wrote: elements with attributes, children and text, nothing more. It runs
// where no DOM exists (tests, workers) and reads a 300-page body in a blink.

export interface XmlElement {
  name: string;
  attrs: Record<string, string>;
  children: XmlNode[];
}

export type XmlNode = XmlElement | string;

const ENTITIES: Readonly<Record<string, string>> = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

export function decodeEntities(text: string): string {
  if (!text.includes("&")) return text;
  return text.replace(/&(#x[0-9a-f]+|#\d+|\w+);/gi, (whole, name: string) => {
    if (name[0] === "#") return String.fromCodePoint(name[1] === "x" || name[1] === "X" ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10));
    return ENTITIES[name] ?? whole;
  });
}

const ATTR = /([\w:.-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g;

function parseAttrs(text: string): Record<string, string> {
  const attrs: Record<string, string> = {};
  if (text.trim() === "") return attrs;
  for (let m = ATTR.exec(text); m !== null; m = ATTR.exec(text)) attrs[m[1]!] = decodeEntities(m[2] ?? m[3] ?? "");
  ATTR.lastIndex = 0;
  return attrs;
}

export function parseXml(xml: string): XmlElement {
  const root: XmlElement = { name: "#root", attrs: {}, children: [] };
  const stack: XmlElement[] = [root];
  const tag = /<(\/?)([\w:.-]+)([^>]*?)(\/?)>|<\?[^>]*\?>|<!--[\s\S]*?-->|<!\[CDATA\[([\s\S]*?)\]\]>/g;
  let last = 0;
  for (let m = tag.exec(xml); m !== null; m = tag.exec(xml)) {
    const top = stack[stack.length - 1]!;
    if (m.index > last) {
      const text = xml.slice(last, m.index);
      // Whitespace between elements is layout of the file, not text.
      if (text.trim() !== "" || top.name === "w:t" || top.name === "w:instrText") top.children.push(decodeEntities(text));
    }
    last = m.index + m[0].length;
    if (m[5] !== undefined) {
      top.children.push(m[5]);
      continue;
    }
    const name = m[2];
    if (name === undefined) continue;
    if (m[1] === "/") {
      if (stack.length > 1) stack.pop();
      continue;
    }
    const element: XmlElement = { name, attrs: parseAttrs(m[3]!), children: [] };
    top.children.push(element);
    if (m[4] !== "/") stack.push(element);
  }
  return root;
}

export function child(element: XmlElement | undefined, name: string): XmlElement | undefined {
  if (!element) return undefined;
  for (const c of element.children) if (typeof c !== "string" && c.name === name) return c;
  return undefined;
}

export function childrenNamed(element: XmlElement | undefined, name: string): XmlElement[] {
  if (!element) return [];
  return element.children.filter((c): c is XmlElement => typeof c !== "string" && c.name === name);
}

/** The first descendant with that name, depth first. */
export function find(element: XmlElement | undefined, name: string): XmlElement | undefined {
  if (!element) return undefined;
  for (const c of element.children) {
    if (typeof c === "string") continue;
    if (c.name === name) return c;
    const found = find(c, name);
    if (found) return found;
  }
  return undefined;
}

export const textOf = (element: XmlElement): string => element.children.map((c) => (typeof c === "string" ? c : textOf(c))).join("");

/** A number attribute; undefined when absent or not a number. */
export function numAttr(element: XmlElement | undefined, name = "w:val"): number | undefined {
  const value = element?.attrs[name];
  if (value === undefined) return undefined;
  const n = Number(value);
  return Number.isFinite(n) ? n : undefined;
}

/** An on/off property (`<w:b/>`, `<w:b w:val="false"/>`); undefined when absent. */
export function onOff(element: XmlElement | undefined): boolean | undefined {
  if (!element) return undefined;
  const value = element.attrs["w:val"];
  return value === undefined || !["0", "false", "off", "none"].includes(value);
}
