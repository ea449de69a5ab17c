import type { Invoke } from "./host";
import { backupTitle, thesisFolderName } from "./fileNames";
import { bytesToBase64, utf8Bytes } from "./bytes";
import type { Thesis } from "./thesisTypes";

// Copies kept in a folder of the user's choice (often one a cloud client
// synchronises): one backup per thesis, overwritten at each save.

export const BACKUP_SPACING_MS = 20_000;

export interface BackupSettings {
  backupFolder: string;
  autoBackup: boolean;
}

export function thesisFolder(folder: string, thesis: Thesis): string {
  return `${folder}/${thesisFolderName(thesis.meta.title, thesis.meta.author)}`;
}

export async function writeIntoFolder(
  invoke: Invoke,
  folder: string,
  name: string,
  data: string | Uint8Array,
): Promise<string> {
  await invoke("make_dirs", { path: folder });
  const path = `${folder}/${name}`;
  const bytes = typeof data === "string" ? utf8Bytes(data) : data;
  await invoke("write_binary_file", { path, base64: bytesToBase64(bytes) });
  return path;
}

export function reviewFolder(invoke: Invoke | null, settings: BackupSettings, thesis: Thesis): string | null {
  if (!invoke || !settings.backupFolder) return null;
  return `${thesisFolder(settings.backupFolder, thesis)}/Revisione`;
}

export async function writeToReviewFolder(
  invoke: Invoke | null,
  settings: BackupSettings,
  thesis: Thesis,
  name: string,
  data: string | Uint8Array,
): Promise<string | null> {
  const folder = reviewFolder(invoke, settings, thesis);
  return invoke && folder ? writeIntoFolder(invoke, folder, name, data) : null;
}

/**
 * The backup step after an explicit save; throws when a due backup failed. The
 * attempt time counts even then, so a broken folder is not retried at every save.
 * `writeFile` writes the thesis file to a path, the way the save itself did.
 */
export function createBackup(invoke: Invoke | null, now: () => number) {
  let lastAttempt = -Infinity;
  return async function backup(
    settings: BackupSettings,
    thesis: Thesis,
    writeFile: (path: string) => Promise<unknown>,
    dueNow = false,
  ): Promise<void> {
    if (!invoke || !settings.autoBackup || !settings.backupFolder) return;
    if (!dueNow && now() - lastAttempt <= BACKUP_SPACING_MS) return;
    lastAttempt = now();
    const folder = thesisFolder(settings.backupFolder, thesis);
    await invoke("make_dirs", { path: `${folder}/Backup` });
    await writeFile(`${folder}/Backup/${backupTitle(thesis.meta.title)}.folium`);
    await invoke("make_dirs", { path: `${folder}/Revisione` });
  };
}
