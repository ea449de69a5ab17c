// Reads an exported file back with pandoc and keeps what the tests compare:
// the headings in order, how many footnotes and which images.
import { execFileSync } from "node:child_process";

interface PandocNode {
  t: string;
  c?: unknown;
}

export interface ReadBack {
  headings: string[];
  notes: number;
  /** Links to a note at the end of a chapter (`#fn-…`), the form notes take in the web renditions. */
  noteLinks: number;
  images: string[];
}

function isNode(value: unknown): value is PandocNode {
  return typeof value === "object" && value !== null && typeof (value as PandocNode).t === "string";
}

function inlineText(value: unknown): string {
  if (Array.isArray(value)) return value.map(inlineText).join("");
  if (!isNode(value)) return "";
  if (value.t === "Str") return String(value.c);
  if (value.t === "Space" || value.t === "SoftBreak" || value.t === "LineBreak") return " ";
  if (value.t === "Note") return "";
  return inlineText(value.c);
}

/** `pandoc -f <format> -t json` on the file, summarised. */
export function readBack(file: string, format: string): ReadBack {
  const ast = JSON.parse(execFileSync("pandoc", ["-f", format, "-t", "json", file], { encoding: "utf8", maxBuffer: 64 << 20 })) as { blocks: unknown };
  const out: ReadBack = { headings: [], notes: 0, noteLinks: 0, images: [] };
  const walk = (value: unknown): void => {
    if (Array.isArray(value)) {
      value.forEach(walk);
      return;
    }
    if (!isNode(value)) return;
    if (value.t === "Header") out.headings.push(inlineText((value.c as unknown[])[2]).trim());
    if (value.t === "Note") out.notes++;
    if (value.t === "Link" && /#fn-[^#]*$/.test(String(((value.c as unknown[])[2] as unknown[])[0]))) out.noteLinks++;
    if (value.t === "Image") out.images.push(String(((value.c as unknown[])[2] as unknown[])[0]));
    walk(value.c);
  };
  walk(ast.blocks);
  return out;
}
