// The author an image file names in its metadata: EXIF Artist, XMP creator or
// IPTC By-line, the first one present. The reader is a maintained library; a file
// whose metadata it cannot read simply names no one. The reader is loaded the first
// time an image comes in, so it never weighs on the app's start.

const OPTIONS = {
  tiff: true,
  ifd0: {},
  exif: false,
  gps: false,
  interop: false,
  ifd1: false,
  makerNote: false,
  userComment: false,
  icc: false,
  jfif: false,
  ihdr: false,
  xmp: true,
  iptc: true,
  mergeOutput: true,
} as const;

function asText(value: unknown): string {
  if (typeof value === "string") return value.trim();
  if (Array.isArray(value)) return value.map(asText).filter(Boolean).join(", ");
  // XMP language alternatives come as { lang, value }.
  if (typeof value === "object" && value !== null && "value" in value) return asText((value as { value: unknown }).value);
  return "";
}

export async function readAuthor(bytes: Uint8Array): Promise<string> {
  let found: unknown;
  try {
    const { default: exifr } = await import("exifr");
    found = await exifr.parse(bytes, OPTIONS);
  } catch {
    return "";
  }
  if (typeof found !== "object" || found === null) return "";
  const fields = found as Record<string, unknown>;
  for (const key of ["Artist", "creator", "Byline"]) {
    const text = asText(fields[key]);
    if (text) return text;
  }
  return "";
}
