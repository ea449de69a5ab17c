// Filling a source from a web page's own metadata: the citation tags that
// scholarly sites publish, then Dublin Core, Open Graph and the page title. A
// page whose tags name a DOI is filled from Crossref instead, which knows more.
// An address that answers with a document (a PDF) rather than a page is named
// by its address: its bytes are never read as markup.
import { msg } from "../../base/i18n";
import { ANSWER_TOO_LARGE } from "../../core/fileBridge";
import { parsePersons } from "../persons";
import { emptySource, type Person, type SourceFields } from "../sourceRecord";
import { collapseSpace } from "../whitespace";
import { lookupDoi } from "./crossref";
import { PAGE_ANSWER, type LookupDeps } from "./deps";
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

const HTML_TYPES = new Set(["text/html", "application/xhtml+xml"]);
// Types servers give pages they know nothing about; what such an answer is, its first bytes tell.
const UNLABELLED = new Set(["", "application/octet-stream", "text/plain", "binary/octet-stream"]);

function startsWith(bytes: Uint8Array, text: string): boolean {
  return text.length <= bytes.length && [...text].every((ch, i) => bytes[i] === ch.charCodeAt(0));
}

/** After a byte-order mark and white space, markup begins with "<". */
function looksLikeMarkup(bytes: Uint8Array): boolean {
  let i = startsWith(bytes, "\xef\xbb\xbf") ? 3 : 0;
  while (i < bytes.length && (bytes[i] === 0x20 || bytes[i] === 0x09 || bytes[i] === 0x0a || bytes[i] === 0x0d)) i++;
  return bytes[i] === 0x3c;
}

/** Whether an answer is a page to read metadata from: a PDF (or any other document) is never parsed as HTML. */
export function isHtmlAnswer(contentType: string, bytes: Uint8Array): boolean {
  if (startsWith(bytes, "%PDF-")) return false;
  const type = (contentType.split(";")[0] ?? "").trim().toLowerCase();
  if (HTML_TYPES.has(type)) return true;
  return UNLABELLED.has(type) && looksLikeMarkup(bytes);
}

/** The file a path names ("relazione-2023.pdf"), or "" for a path that names none. */
function fileName(address: string): string {
  let path: string;
  try {
    path = new URL(address).pathname;
  } catch {
    return "";
  }
  const last = path.split("/").filter((part) => part !== "").pop() ?? "";
  try {
    return collapseSpace(decodeURIComponent(last));
  } catch {
    return collapseSpace(last);
  }
}

/** A document that is no page (a PDF, a file too large to read): all the record can say comes from its address. */
export function addressToSource(address: string, now: number): SourceFields {
  const host = hostName(address);
  return { ...emptySource(), type: "web", title: fileName(address) || host || address, container: host, url: address, accessed: isoDate(now) };
}

/** Parsed without scripts, styles or loads: the document is never attached to the live page. */
export function parsePage(bytes: Uint8Array, contentType: string): Document {
  return new DOMParser().parseFromString(decodePage(bytes, contentType), "text/html");
}

export async function lookupWebPage(address: string, deps: LookupDeps): Promise<SourceFields> {
  // The address becomes the record's link; only web addresses may ever be followed from it.
  if (!/^https?:\/\//i.test(address)) throw new Error(msg("Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web"));
  const now = (deps.now ?? Date.now)();
  let fetched;
  try {
    fetched = await deps.fetchUrl(address, PAGE_ANSWER);
  } catch (error) {
    // Pages are small; what is this large is a document, and its address still names it.
    if (error instanceof Error && error.message === ANSWER_TOO_LARGE) return addressToSource(address, now);
    throw error;
  }
  const { contentType, bytes } = fetched;
  if (!isHtmlAnswer(contentType, bytes)) return addressToSource(address, now);
  const doc = parsePage(bytes, contentType);
  const doi = pageDoi([...doc.querySelectorAll("meta")]);
  if (doi !== null) {
    try {
      return { ...(await lookupDoi(doi, deps)), url: address };
    } catch {
      // Crossref not knowing the DOI is no reason to lose what the page itself says.
    }
  }
  return pageToSource(doc, address, now);
}
