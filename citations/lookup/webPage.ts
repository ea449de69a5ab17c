// Filling a source from a web page's own metadata: the citation tags that
// scholarly sites publish, then Dublin Core, Open Graph and the page title. A
// page whose tags name a DOI is filled from Crossref instead, which knows more.
import { msg } from "../../base/i18n";
import { parsePersons } from "../persons";
import { emptySource, type Person, type SourceFields } from "../sourceRecord";
import { collapseSpace } from "../whitespace";
import { lookupDoi } from "./crossref";
import type { LookupDeps } from "./deps";
import { decodePage } from "./pageText";
import { firstFourDigits } from "./values";

type Metas = readonly Element[];

/** The first non-empty content among the metas named by `names`, tried in order. */
function metaValue(metas: Metas, ...names: string[]): string {
  for (const name of names) {
    const found = metas.find((m) => m.getAttribute("name") === name || m.getAttribute("property") === name);
    const value = collapseSpace(found?.getAttribute("content") ?? "");
    if (value !== "") return value;
  }
  return "";
}

function pageDoi(metas: Metas): string | null {
  const value = metaValue(metas, "citation_doi", "dc.identifier", "DC.identifier").replace(/^doi:\s*/i, "");
  return /^10\.\d{4,9}\//.test(value) ? value : null;
}

function pageAuthors(metas: Metas): Person[] {
  const tagged = metas
    .filter((m) => m.getAttribute("name") === "citation_author")
    .map((m) => collapseSpace(m.getAttribute("content") ?? ""));
  const values = tagged.length > 0 ? tagged : [metaValue(metas, "author", "article:author", "dc.creator")];
  // Social profiles often stand in for the name ("article:author" is a link on many sites).
  return values.filter((v) => v !== "" && !/^https?:/i.test(v)).flatMap((v) => parsePersons(v));
}

function hostName(address: string): string {
  try {
    return new URL(address).hostname.replace(/^www\./i, "");
  } catch {
    return "";
  }
}

function isoDate(ms: number): string {
  return new Date(ms).toISOString().slice(0, 10);
}

/** The source described by a parsed page; `doc` comes from an inert parser and is only read. */
export function pageToSource(doc: Document, address: string, now: number): SourceFields {
  const metas = [...doc.querySelectorAll("meta")];
  const journal = metaValue(metas, "citation_journal_title");
  const date = metaValue(metas, "citation_publication_date", "citation_date", "article:published_time", "date", "dc.date");
  const pages = [metaValue(metas, "citation_firstpage"), metaValue(metas, "citation_lastpage")];
  return {
    ...emptySource(),
    type: journal !== "" ? "article" : "web",
    authors: pageAuthors(metas),
    title: metaValue(metas, "citation_title", "og:title", "twitter:title") || collapseSpace(doc.title),
    container: journal || metaValue(metas, "og:site_name") || hostName(address),
    publisher: metaValue(metas, "citation_publisher"),
    year: firstFourDigits(date),
    volume: metaValue(metas, "citation_volume"),
    issue: metaValue(metas, "citation_issue"),
    pages: pages.filter((p) => p !== "").join("-"),
    url: address,
    accessed: isoDate(now),
  };
}

/** Parsed without scripts, styles or loads: the document is never attached to the live page. */
export function parsePage(bytes: Uint8Array, contentType: string): Document {
  return new DOMParser().parseFromString(decodePage(bytes, contentType), "text/html");
}

export async function lookupWebPage(address: string, deps: LookupDeps): Promise<SourceFields> {
  // The address becomes the record's link; only web addresses may ever be followed from it.
  if (!/^https?:\/\//i.test(address)) throw new Error(msg("Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web"));
  const { contentType, bytes } = await deps.fetchUrl(address);
  const doc = parsePage(bytes, contentType);
  const doi = pageDoi([...doc.querySelectorAll("meta")]);
  if (doi !== null) {
    try {
      return { ...(await lookupDoi(doi, deps)), url: address };
    } catch {
      // Crossref not knowing the DOI is no reason to lose what the page itself says.
    }
  }
  return pageToSource(doc, address, (deps.now ?? Date.now)());
}
