// Kept apart from the converter, so that refusing a wrong file needs no PDF library.

/** A chosen file counts as a PDF when "%PDF-" stands in its first 8 bytes. */
export function looksLikePdf(bytes: Uint8Array): boolean {
  const head = String.fromCharCode(...bytes.subarray(0, 8));
  return head.includes("%PDF-");
}
