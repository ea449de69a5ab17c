// What a look-up needs from the outside world, passed in so that tests can point
// every request at a local fake server and fix the clock.
import { fileBridge, type FetchOptions, type Fetched } from "../../core/fileBridge";
import { CROSSREF_BASE_URL, GOOGLE_BOOKS_BASE_URL, OPEN_LIBRARY_BASE_URL } from "../../core/config";

export interface LookupBases {
  crossref: string;
  openLibrary: string;
  googleBooks: string;
}

export interface LookupDeps {
  fetchJson(url: string, options?: FetchOptions): Promise<unknown>;
  fetchUrl(url: string, options?: FetchOptions): Promise<Fetched>;
  bases: LookupBases;
  /** Milliseconds since the epoch; gives the "accessed" date of web pages. */
  now?: () => number;
}

export const DEFAULT_BASES: LookupBases = {
  crossref: CROSSREF_BASE_URL,
  openLibrary: OPEN_LIBRARY_BASE_URL,
  googleBooks: GOOGLE_BOOKS_BASE_URL,
};

export function defaultLookupDeps(): LookupDeps {
  return {
    fetchJson: (url, options) => fileBridge.fetchJson(url, options),
    fetchUrl: (url, options) => fileBridge.fetchUrl(url, options),
    bases: DEFAULT_BASES,
  };
}

/**
 * A bibliographic record is a few kilobytes (a work with a thousand references
 * a megabyte or two): an answer past this is no record, and is not read on.
 */
export const SERVICE_ANSWER = { maxBytes: 8 * 1024 * 1024 } as const;

/** A web page is read for the metadata in its head; past this it is a large document, named by its address. */
export const PAGE_ANSWER = { maxBytes: 10 * 1024 * 1024 } as const;

/** A base address with any trailing slashes removed, so paths can be appended as written. */
export function joinBase(base: string, path: string): string {
  return base.replace(/\/+$/, "") + path;
}
