// A stand-in for the desktop's browser and mail program, installed in a test
// home: it writes down every address the desktop hands it.
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

export function installOpener(home: string): void {
  const apps = join(home, "data", "applications");
  mkdirSync(apps, { recursive: true });
  mkdirSync(join(home, "config"), { recursive: true });
  const script = join(home, "opener.sh");
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> "${openedFile(home)}"\n`);
  chmodSync(script, 0o755);
  writeFileSync(
    join(apps, "folium-test-opener.desktop"),
    `[Desktop Entry]\nType=Application\nName=Opener\nExec=${script} %u\nMimeType=x-scheme-handler/https;x-scheme-handler/mailto;\n`,
  );
  writeFileSync(
    join(home, "config", "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/https=folium-test-opener.desktop\nx-scheme-handler/mailto=folium-test-opener.desktop\n",
  );
}

export function openedFile(home: string): string {
  return join(home, "opened.txt");
}

/** The addresses handed to the opener so far, in the order it got them. */
export function openedAddresses(home: string): string[] {
  const file = openedFile(home);
  return existsSync(file) ? readFileSync(file, "utf8").split("\n").filter((line) => line !== "") : [];
}
