// @vitest-environment node
// Records imported from real files lack fields in every combination. Whatever is
// missing, an entry or note never shows the punctuation of the part that is not
// there: each optional field of each kind of source is left out in turn, in every
// style and form.
import { describe, expect, it } from "vitest";
import { CITATION_STYLES } from "./styleTable";
import { formatBibliographyEntry, formatInTextCitation, formatNoteCitation } from "./format";
import { runsToText } from "./runs";
import type { Source } from "../sourceRecord";
import { article, book, chapter, person, report, source, thesis, web } from "./testSources";

const edited = source("edited", {
  type: "book",
  editors: [person("Neri", "Carlo"), person("Galli", "Zado")],
  title: "Città in movimento",
  publisher: "Il Mulino",
  place: "Bologna",
  year: "2019",
  edition: "2",
});

const STRAY: readonly [string, RegExp][] = [
  ["space before a mark", /\s[,.;:)\]»”“]/],
  ["two marks in a row", /[,;:]\s*[,.;:]/],
  ["empty brackets or quotes", /\(\s*\)|\[\s*\]|«\s*»|“\s*”/],
  ["double space", /\s{2}/],
  ["a mark at the start", /^[\s,.;:)]/],
  ["a dangling in", /(?:^|\s)[Ii]n[:\s]\s*[,.;:(]|(?:^|\s)[Ii]n:?\s*$/],
  ["a dangling comma or colon at the end", /[,;:]\s*$/],
];

function strayIn(text: string): string | null {
  for (const [name, pattern] of STRAY) if (pattern.test(text)) return `${name} in ${JSON.stringify(text)}`;
  return null;
}

/** The source with one field emptied, for every field it has. */
function withoutEachField(s: Source): [string, Source][] {
  const out: [string, Source][] = [["nothing", s]];
  for (const [key, value] of Object.entries(s)) {
    if (key === "id" || key === "type" || key === "createdAt") continue;
    if (Array.isArray(value) ? value.length > 0 : value !== "") out.push([key, { ...s, [key]: Array.isArray(value) ? [] : "" }]);
  }
  const titleOnly = source(`${s.id}-bare`, { type: s.type, title: s.title });
  out.push(["everything but the title", titleOnly], ["everything", source(`${s.id}-empty`, { type: s.type })]);
  return out;
}

const cases = [book, article, chapter, thesis, web, report, edited].flatMap((s) => withoutEachField(s).map(([missing, variant]) => ({ kind: s.id, missing, variant })));

describe.each(CITATION_STYLES.map((style) => style.id))("%s with parts missing", (style) => {
  it.each(cases)("$kind without $missing", ({ variant }) => {
    const texts = [runsToText(formatBibliographyEntry(variant, style, "it"))];
    if (style === "umanistico" || style === "chicago") {
      for (const form of ["full", "short"] as const) {
        texts.push(runsToText(formatNoteCitation(variant, "23", style, form, "it")), runsToText(formatNoteCitation(variant, "", style, form, "it")));
      }
    } else {
      texts.push(runsToText(formatInTextCitation(variant, "23", style, "it")), runsToText(formatInTextCitation(variant, "", style, "it")));
    }
    for (const text of texts) expect(strayIn(text)).toBeNull();
  });
});
