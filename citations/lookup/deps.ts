// What a look-up needs from the outside world, passed in so that tests can point
// every request at a local fake server and fix the clock.
import { fileBridge, type Fetched } from "../../core/fileBridge";
import { CROSSREF_BASE_URL, GOOGLE_BOOKS_BASE_URL, OPEN_LIBRARY_BASE_URL } from "../../core/config";

export interface LookupBases {
  crossref: string;
  openLibrary: string;
  googleBooks: string;
}

export interface LookupDeps {
  fetchJson(url: string): Promise<unknown>;
  fetchUrl(url: string): Promise<Fetched>;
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
    fetchJson: (url) => fileBridge.fetchJson(url),
    fetchUrl: (url) => fileBridge.fetchUrl(url),
    bases: DEFAULT_BASES,
  };
}

/** A base address with any trailing slashes removed, so paths can be appended as written. */
export function joinBase(base: string, path: string): string {
  return base.replace(/\/+$/, "") + path;
}
