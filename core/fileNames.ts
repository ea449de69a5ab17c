// Names the thesis gives to the files and folders made from it.

const COMBINING_MARKS = /[\u0300-\u036f]/g;

/** The name the save dialog proposes: plain ASCII so it survives every file system and mail. */
export function defaultFileName(title: string): string {
  const base = (title || "tesi")
    .normalize("NFD")
    .replace(COMBINING_MARKS, "")
    .replace(/[^A-Za-z0-9_\s-]/g, "")
    .trim()
    .replace(/\s+/g, "-")
    .slice(0, 60);
  return `${base || "tesi"}.folium`;
}

/** A title or author as a folder name: keeps the letters people recognise, drops what file systems refuse. */
export function cleanName(text: string): string {
  return text
    .replace(/[\\/:*?"<>|]+/g, "-")
    .replace(/\s+/g, " ")
    .trim()
    .slice(0, 100);
}

export function backupTitle(title: string): string {
  const name = cleanName(title);
  // "." and ".." name the folder itself and its parent: a backup would land outside the chosen folder.
  return /^[.\s]*$/.test(name) ? "Tesi" : name;
}

export function thesisFolderName(title: string, author: string): string {
  const cleanAuthor = cleanName(author);
  return cleanAuthor ? `${backupTitle(title)} - ${cleanAuthor}` : backupTitle(title);
}
