// One file per area of the interface, so work on one area never touches another's table.
import citations from "./citations";
import editor from "./editor";
import shell from "./shell";
import structure from "./structure";

export default { ...shell, ...editor, ...structure, ...citations } satisfies Record<string, string>;
