// The "Bibliografia" tab of the thesis settings: citation style, bibliography
// title and contents, note numbering.
export function BibliographyTab() {
  return null;
}
