"""The six particle definitions. Sizes and speeds are in points, angles in degrees (0 = +x, 90 = up)."""


def rgba(r, g, b, a):
    return [float(r), float(g), float(b), float(a)]


CLEAR = rgba(0, 0, 0, 0)


def emitter(texture, **values):
    """A definition with every key of the format: quiet defaults, overridden by `values`."""
    definition = {
        "texture": texture, "max_particles": 100, "duration": -1.0, "emission_rate": 10.0,
        "lifetime": 1.0, "lifetime_variance": 0.0, "angle": 90.0, "angle_variance": 0.0,
        "speed": 0.0, "speed_variance": 0.0, "gravity_x": 0.0, "gravity_y": 0.0,
        "position_variance_x": 0.0, "position_variance_y": 0.0,
        "start_size": 32.0, "start_size_variance": 0.0, "end_size": -1.0, "end_size_variance": 0.0,
        "start_color": rgba(1, 1, 1, 1), "start_color_variance": CLEAR,
        "end_color": rgba(1, 1, 1, 0), "end_color_variance": CLEAR,
        "start_spin": 0.0, "start_spin_variance": 0.0, "end_spin": 0.0, "end_spin_variance": 0.0,
        "additive": False,
    }
    for key, value in values.items():
        definition[key] = float(value) if isinstance(definition[key], float) and not isinstance(value, bool) else value
    return definition


def plists():
    return {
        # A short burst of coloured stars flying out and dropping: a job is done.
        "toolComplete.plist": emitter(
            "Particle_Star.png", max_particles=80, duration=0.25, emission_rate=320, lifetime=1.1,
            lifetime_variance=0.3, angle=90, angle_variance=180, speed=330, speed_variance=120, gravity_y=-420,
            position_variance_x=10, position_variance_y=10, start_size=38, start_size_variance=14, end_size=12,
            start_color=rgba(1, 0.85, 0.3, 1), start_color_variance=rgba(0, 0.15, 0.7, 0),
            end_color=rgba(1, 0.6, 0.9, 0), start_spin=0, start_spin_variance=180, end_spin=360,
            end_spin_variance=180, additive=False),
        # Golden stars that rain over the whole screen for a few seconds: the level is won.
        "fallingstar.plist": emitter(
            "Particle_Star.png", max_particles=160, duration=3.0, emission_rate=55, lifetime=2.6,
            lifetime_variance=0.8, angle=270, angle_variance=25, speed=110, speed_variance=50, gravity_y=-160,
            position_variance_x=512, position_variance_y=384, start_size=44, start_size_variance=16, end_size=20,
            end_size_variance=8, start_color=rgba(1, 0.86, 0.2, 1), start_color_variance=rgba(0, 0.14, 0.5, 0),
            end_color=rgba(1, 0.75, 0.3, 0), start_spin=0, start_spin_variance=180, end_spin=180,
            end_spin_variance=180),
        # Soft white glints drifting slowly through the sky of the title screen, for ever.
        "SkyParticle.plist": emitter(
            "Particle_Dot.png", max_particles=40, duration=-1, emission_rate=5, lifetime=7.0, lifetime_variance=2.0,
            angle=0, angle_variance=180, speed=14, speed_variance=8, gravity_y=-2,
            position_variance_x=520, position_variance_y=70, start_size=16, start_size_variance=8, end_size=8,
            start_color=rgba(1, 1, 1, 0.8), start_color_variance=rgba(0, 0, 0, 0.2), end_color=rgba(1, 1, 0.8, 0),
            additive=True),
        # A quick twinkle of small bright stars where something was found or hit.
        "sparkles.plist": emitter(
            "Particle_Star.png", max_particles=50, duration=0.3, emission_rate=160, lifetime=0.7,
            lifetime_variance=0.2, angle=90, angle_variance=180, speed=170, speed_variance=70,
            position_variance_x=16, position_variance_y=16, start_size=30, start_size_variance=10, end_size=4,
            start_color=rgba(1, 1, 0.7, 1), start_color_variance=rgba(0, 0, 0.3, 0), end_color=rgba(1, 0.9, 0.4, 0),
            start_spin_variance=90, end_spin=270, additive=True),
        # A fine mist puffed to the right out of the spray nozzle.
        "cleaningSpray.plist": emitter(
            "Particle_Dot.png", max_particles=70, duration=0.35, emission_rate=200, lifetime=0.55,
            lifetime_variance=0.15, angle=5, angle_variance=14, speed=340, speed_variance=80, gravity_y=-60,
            position_variance_x=2, position_variance_y=3, start_size=14, start_size_variance=5, end_size=46,
            end_size_variance=12, start_color=rgba(0.85, 0.95, 1, 0.9), end_color=rgba(0.9, 1, 1, 0)),
        # Drops of water streaming down out of the shower head while it is held.
        "shower_view1_particle1.plist": emitter(
            "Particle_Drop.png", max_particles=140, duration=-1, emission_rate=90, lifetime=0.9,
            lifetime_variance=0.2, angle=2, angle_variance=8, speed=330, speed_variance=40, gravity_y=-250,
            position_variance_x=26, position_variance_y=4, start_size=18, start_size_variance=6, end_size=14,
            start_color=rgba(0.55, 0.82, 1, 0.95), start_color_variance=rgba(0.1, 0.1, 0, 0),
            end_color=rgba(0.7, 0.9, 1, 0.2)),
    }
