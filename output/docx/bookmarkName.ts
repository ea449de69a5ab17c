// Bookmark names Word accepts: letters, digits and "_", at most 40 characters.
// Every internal link and contents entry of the document points at one of them.

export const ACKNOWLEDGEMENTS_BOOKMARK = "fx_ringraziamenti";
export const BIBLIOGRAPHY_BOOKMARK = "fx_bibliografia";
export const LINKS_BOOKMARK = "fx_collegamenti";

export function bookmarkName(id: string): string {
  return `fx_${id.replace(/[^A-Za-z0-9_]/g, "_")}`.slice(0, 40);
}

export const bibliographyEntryBookmark = (sourceId: string): string => bookmarkName(`bib_${sourceId}`);
