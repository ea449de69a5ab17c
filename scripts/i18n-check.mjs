// `npm run i18n:check`: prints, per table, every interface text used in the
// sources that the table lacks, and fails when there is any.
import { fileURLToPath } from "node:url";
import { dirname, join } from "node:path";
import { findMissing, formatMissing } from "./i18n-scan.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const { used, missing } = findMissing(root);
if (Object.keys(missing).length > 0) {
  console.log(formatMissing(missing, used));
  process.exitCode = 1;
} else {
  console.log(`every table covers all ${used.size} interface texts`);
}
