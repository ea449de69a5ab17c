// Line icons for the toolbar, drawn here so they look the same whatever fonts the system has.
const PATHS = {
  alignLeft: "M3 5h14M3 9h9M3 13h14M3 17h9",
  alignCenter: "M3 5h14M5.5 9h9M3 13h14M5.5 17h9",
  alignRight: "M3 5h14M8 9h9M3 13h14M8 17h9",
  justify: "M3 5h14M3 9h14M3 13h14M3 17h14",
  link: "M8.5 11.5l3-3M7 9.5l-1.8 1.8a2.8 2.8 0 0 0 4 4L11 13.5M13 10.5l1.8-1.8a2.8 2.8 0 0 0-4-4L9 6.5",
  bookmark: "M6 3h8v14l-4-3.2L6 17z",
  clear: "M4 16h6M8 4h8M12 4l-4 12M4 4l12 12",
} as const;

export function Icon({ name }: { name: keyof typeof PATHS }) {
  return (
    <svg className="icon" viewBox="0 0 20 20" width="16" height="16" aria-hidden="true" fill="none" stroke="currentColor" strokeWidth="1.6" strokeLinecap="round" strokeLinejoin="round">
      <path d={PATHS[name]} />
    </svg>
  );
}
