// What a pasted text is, so the form knows which service to ask. Every pattern
// here is a single pass without nested repetition: a pasted megabyte of junk
// must answer as quickly as a DOI.

export type Identifier =
  | { kind: "doi"; value: string }
  | { kind: "isbn"; value: string }
  | { kind: "url"; value: string }
  | { kind: "none" };

// Resolver links, "doi:" prefixes and surrounding prose all hold the bare DOI somewhere.
const DOI = /10\.\d{4,9}\/[^\s"<>]+/;
const ISBN = /^(?:97[89])?\d{9}[\dX]$/i;

export function findDoi(text: string): string | null {
  const found = DOI.exec(text);
  if (!found) return null;
  // The full stop or comma that ends the sentence around a pasted DOI is not part of it.
  return found[0].replace(/[.,;]$/, "");
}

export function classifyIdentifier(input: string): Identifier {
  const text = input.trim();
  const doi = findDoi(text);
  if (doi !== null) return { kind: "doi", value: doi };
  const compact = text.replace(/[\s-]+/g, "").replace(/^isbn:?/i, "");
  if (ISBN.test(compact)) return { kind: "isbn", value: compact.toUpperCase() };
  if (/^https?:\/\//i.test(text)) return { kind: "url", value: text };
  if (text.startsWith("www.")) return { kind: "url", value: `https://${text}` };
  return { kind: "none" };
}
