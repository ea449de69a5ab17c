// One export from the dialog's card to the file: each language's rendition
// written by the format's writer, then saved through the file bridge — one file
// with the save dialog, several into one chosen folder.
import type { FileBridge } from "../../core/fileBridge";
import { exportFileName } from "../print/exportFileName";
import { FILE_FORMATS, type Exporter, type ExportInput, type FileFormat } from "./fileFormats";

export type ExportOutcome = "saved" | "downloaded" | "cancelled";

export type ExportFiles = Pick<FileBridge, "saveFile" | "writeFilesToFolder">;

export async function runExport(format: FileFormat, write: Exporter, renditions: readonly ExportInput[], files: ExportFiles): Promise<ExportOutcome> {
  const info = FILE_FORMATS[format];
  const written: Array<{ name: string; data: string | Uint8Array }> = [];
  for (const input of renditions) {
    written.push({ name: exportFileName(input.thesis, input.lang, info.extension), data: await write(input) });
  }
  const [only] = written;
  if (!only) return "cancelled";
  const where =
    written.length === 1
      ? await files.saveFile({ defaultName: only.name, filters: [{ name: info.filter, extensions: [info.extension] }], data: only.data, mime: info.mime })
      : await files.writeFilesToFolder(written.map((file) => ({ ...file, mime: info.mime })));
  if (where === null) return "cancelled";
  return where === "downloaded" ? "downloaded" : "saved";
}
