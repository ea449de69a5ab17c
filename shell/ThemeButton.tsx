import { nextTheme, setTheme, themeLabel, useTheme } from "./theme";

export function ThemeButton() {
  const theme = useTheme((s) => s.theme);
  return (
    <button type="button" className="theme-button" onClick={() => setTheme(nextTheme(theme))}>
      {themeLabel(theme)}
    </button>
  );
}
